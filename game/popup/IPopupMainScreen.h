// What the popups ask of the main screen: its money bar and menus shown or hidden around a popup,
// and the note and adventure screens opened from a popup.
#pragma once

namespace game {

class IPopupMainScreen {
 public:
  virtual ~IPopupMainScreen() = default;
  // The money bar and the other main-screen controls; nothing without a main screen.
  virtual void Set_MainUI(bool activeMoney, bool activeOther) = 0;
  virtual void Show_NoteUI() = 0;
  virtual void Show_AdventureUI() = 0;

  static void Set(IPopupMainScreen* hook);
  static IPopupMainScreen& Get();
};

}  // namespace game
