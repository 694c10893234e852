// The title screen, shown over the title area: the today's-menu add and reset buttons and the
// today's-menu popup.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class UI_TodayMenuPopup;

class UI_Title : public engine::Component {
 public:
  // The screen under the registry, named "UI_Title": a canvas layer "TitleLayer" holding the
  // buttons "AddIcon" and "ResetIcon" and the hidden popup "TodayMenuPopup".
  static UI_Title* Layout(engine::GameObject* registry);

  // Shows the buttons for today's menu and finds the popup when not yet known.
  void OnEnable() override;

  // No menu running: the add button shows; otherwise the reset button.
  void Refresh();
  // True when the title screen has no today's-menu popup or that popup is closed (its how-to
  // page open counts as open).
  bool IsTurnOff_UI() const;
  // Both buttons open the popup on today's tea, as the sign does.
  void OnClick_Add();
  UI_TodayMenuPopup* Popup() const;

  engine::Ref<engine::GameObject> m_addButton;
  engine::Ref<engine::GameObject> m_resetButton;
  // The popup's object; its UI_TodayMenuPopup, when it has one, decides whether it is closed.
  engine::Ref<engine::GameObject> m_todayMenuPopup;
};

}  // namespace game
