/*
 * Supplies the fallback for the season hook: both calls log the missing hook, no Christmas event
 * runs, and a currency change is dropped.
 */
#include "game/core/ISeasonEvents.h"

#include "game/core/HookLog.h"

namespace game {

namespace {

class NoSeasonEvents : public ISeasonEvents {
 public:
  bool ChristmasRunning() override {
    HookLog::Missing("ISeasonEvents");
    return false;
  }
  void StarpowderChanged() override { HookLog::Missing("ISeasonEvents"); }
};

}  // namespace

ISeasonEvents& ISeasonEvents::Get() {
  static NoSeasonEvents none;
  return HookSlot<ISeasonEvents>::Or(none);
}

}  // namespace game
