/*
 * Passes Set and Get to a PopupHookSlot typed with a season pass that has no season.
 */
#include "game/popup/IPopupSeason.h"

#include "game/popup/PopupHookSlot.h"

namespace game {

namespace {

// The empty code reads as a season not known yet; stars given here are dropped, not kept for
// later.
struct NoSeason final : IPopupSeason {
  static constexpr const char* kHook = "season pass";
  std::string CurrentSeasonCode() const override { return {}; }
  std::string Get_SeasonName() const override { return {}; }
  void Get_Star_forPopup(int) override {}
};

using Slot = PopupHookSlot<IPopupSeason, NoSeason>;

}  // namespace

void IPopupSeason::Set(IPopupSeason* hook) { Slot::Set(hook); }
IPopupSeason& IPopupSeason::Get() { return Slot::Get(); }

}  // namespace game
