// The roasting screen's widget of a running or finished roast: the raw item's picture and "done/count".
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UI_Roasting_Info : public engine::Component {
 public:
  // Hidden for no item; otherwise the item's picture and done "/" count.
  void Set_DisplayCount(int itemCode, int done, int count);

  engine::Ref<engine::Text> m_countText;
  engine::Ref<engine::Image> m_icon;
};

}  // namespace game
