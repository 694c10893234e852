/*
 * Passes Set and Get to a PopupHookSlot typed with a tutorial that ignores the news of closed
 * popups.
 */
#include "game/popup/IPopupTutorial.h"

#include "game/popup/PopupHookSlot.h"

namespace game {

namespace {

struct NoTutorial final : IPopupTutorial {
  static constexpr const char* kHook = "tutorial";
  void PopupsClosed() override {}
};

using Slot = PopupHookSlot<IPopupTutorial, NoTutorial>;

}  // namespace

void IPopupTutorial::Set(IPopupTutorial* hook) { Slot::Set(hook); }
IPopupTutorial& IPopupTutorial::Get() { return Slot::Get(); }

}  // namespace game
