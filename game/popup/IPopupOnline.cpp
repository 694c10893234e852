/*
 * Passes Set and Get to a PopupHookSlot typed with online services that know nothing.
 */
#include "game/popup/IPopupOnline.h"

#include "game/popup/PopupHookSlot.h"

namespace game {

namespace {

// Empty strings are the interface's own answers for no known save time and no price.
struct NoOnline final : IPopupOnline {
  static constexpr const char* kHook = "online services";
  std::string Get_CloudSaveTime() const override { return {}; }
  std::string Get_Pricing(const std::string&) const override { return {}; }
};

using Slot = PopupHookSlot<IPopupOnline, NoOnline>;

}  // namespace

void IPopupOnline::Set(IPopupOnline* hook) { Slot::Set(hook); }
IPopupOnline& IPopupOnline::Get() { return Slot::Get(); }

}  // namespace game
