// The fever banner, shown for a moment when the hall's fever starts or today's menu is chosen.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Popup_Pever : public engine::Component {
 public:
  // The banner "PeverEffect" under parent, hidden.
  static Popup_Pever* Layout(engine::GameObject* parent);

  void Set_Pever_Hall();
  void Set_Pever_Today();

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_subTitle;
  engine::Ref<engine::Image> m_titleImage;
  engine::Color m_color_today{0.98f, 0.5f, 0.38f, 1.0f};
  engine::Color m_color_hall{0.48f, 0.62f, 0.45f, 1.0f};
};

}  // namespace game
