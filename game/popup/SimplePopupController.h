// The stack of open simple popups: makes each from the normal or long template on top of the others
// and closes them from the top. m_openPopups mirrors the stack as plain records (code, callbacks,
// whether the background closes it) for the script checks and the callers that read it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class PopupSimple;

class SimplePopupController : public engine::Component {
 public:
  using Click_Func = std::function<void()>;

  struct OpenPopup {
    std::string code;
    Click_Func left;
    Click_Func right;
    // Whether a tap on the popup's background or the back key closes it.
    bool useRightBox = true;
    engine::Ref<PopupSimple> popup;
  };

  // The two templates under parent (hidden) and the controller on parent.
  static SimplePopupController* Layout(engine::GameObject* parent);

  // The back key: the top popup closes when it allows it, and calls no callback; either way the
  // press is taken, so nothing under it closes too. After every Update, as the manager's own.
  void LateUpdate() override;

  // A copy of the normal or long template under the controller, pushed and made current. A
  // controller without templates lays them out first.
  PopupSimple* Get_SimplePopupObject();
  PopupSimple* Get_SimplePopupLongObject();
  // Pops and destroys the top popup; answers whether the stack is now empty (true when it was).
  bool Turn_Off_SimplePopup();
  bool Is_TurnOff_All() const { return m_simplePopupQueue.empty(); }
  // Sets whether the current popup's background and the back key close it.
  void Set_UseRightBox(bool use);
  // The most recent popup; none after a close until the next opening.
  PopupSimple* CurrentPopup() const { return m_currentPopup.get(); }
  // Copies the current popup's code and callbacks into its record, once the popup is filled.
  void Record(PopupSimple* popup);

  // The same as Turn_Off_SimplePopup.
  void Close_Top() { Turn_Off_SimplePopup(); }
  // Closes the popups on top as taps on their own backdrops do, down to one that must be answered.
  void Close_Dismissable();

  engine::Ref<engine::GameObject> m_simplePopup;
  engine::Ref<engine::GameObject> m_simplePopup_long;
  std::vector<engine::Ref<PopupSimple>> m_simplePopupQueue;
  engine::Ref<PopupSimple> m_currentPopup;
  std::vector<OpenPopup> m_openPopups;

 private:
  PopupSimple* Make(engine::Ref<engine::GameObject>& templ, bool isLong);
};

}  // namespace game
