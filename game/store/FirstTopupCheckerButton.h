// The main screen's first top-up button: names the reward and the recorded day, and opens the first
// top-up reward popup.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class FirstTopupCheckerButton : public engine::Component {
 public:
  // Puts the two labels and this component on the button and binds its tap.
  static FirstTopupCheckerButton* Layout(engine::GameObject* button);

  // The title "system_0575" and the recorded day count as an ordinal.
  void OnEnable() override;
  void OnClick();

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_dateText;
};

}  // namespace game
