/*
 * Falls back to a garden with no buff time left, logging the gap, until an implementation is
 * registered.
 */
#include "game/core/IGardenSupply.h"

#include "game/core/HookLog.h"

namespace game {

namespace {

class NoGardenSupply : public IGardenSupply {
 public:
  double SupplyBuffLeft() override {
    HookLog::Missing("IGardenSupply");
    return 0.0;
  }
};

}  // namespace

IGardenSupply& IGardenSupply::Get() {
  static NoGardenSupply none;
  return HookSlot<IGardenSupply>::Or(none);
}

}  // namespace game
