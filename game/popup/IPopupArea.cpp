/*
 * Passes Set and Get to a PopupHookSlot typed with an area strip whose Change_Area ignores the
 * area it is given.
 */
#include "game/popup/IPopupArea.h"

#include "game/popup/PopupHookSlot.h"

namespace game {

namespace {

struct NoArea final : IPopupArea {
  static constexpr const char* kHook = "area strip";
  void Change_Area(Area) override {}
};

using Slot = PopupHookSlot<IPopupArea, NoArea>;

}  // namespace

void IPopupArea::Set(IPopupArea* hook) { Slot::Set(hook); }
IPopupArea& IPopupArea::Get() { return Slot::Get(); }

}  // namespace game
