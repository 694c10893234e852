// One mark of the cycle panel: the cycle's number, "v" once collected, white while it is the current one.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Popup_DailyCheck_TotalGetSlot : public engine::Component {
 public:
  void Init(int number, bool collected, bool current);
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_text;
};

}  // namespace game
