/*
 * Passes Set and Get to a PopupHookSlot typed with a main screen whose calls do nothing.
 */
#include "game/popup/IPopupMainScreen.h"

#include "game/popup/PopupHookSlot.h"

namespace game {

namespace {

struct NoMainScreen final : IPopupMainScreen {
  static constexpr const char* kHook = "main screen";
  void Set_MainUI(bool, bool) override {}
  void Show_NoteUI() override {}
  void Show_AdventureUI() override {}
};

using Slot = PopupHookSlot<IPopupMainScreen, NoMainScreen>;

}  // namespace

void IPopupMainScreen::Set(IPopupMainScreen* hook) { Slot::Set(hook); }
// Gives a reference, so a popup calls the main screen without a null test.
IPopupMainScreen& IPopupMainScreen::Get() { return Slot::Get(); }

}  // namespace game
