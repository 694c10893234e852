// The event mileage shop's button on the hall screen, dressed for the running event; a tap opens the shop.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MileageShopButton : public engine::Component {
 public:
  void Start() override;
  void OnClick();

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Image> m_icon, m_basecolor, m_ribbon;
};

}  // namespace game
