// The main screen's side of the popups' hooks: finds the current main screen on each call.
#pragma once
#include "game/popup/IPopupMainScreen.h"

namespace game {

class MainScreenPopupHooks final : public IPopupMainScreen {
 public:
  void Set_MainUI(bool activeMoney, bool activeOther) override;
  void Show_NoteUI() override;
  void Show_AdventureUI() override;
};

}  // namespace game
