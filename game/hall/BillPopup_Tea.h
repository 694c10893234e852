// The picture of the ordered tea in the bill popup.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace game {

class BillPopup_Tea : public engine::Component {
 public:
  // Shows the tea item's main picture from the kitchen atlas.
  void Init(int teaCode);
  engine::Ref<engine::Image> m_tea;
};

}  // namespace game
