/*
 * Supplies the fallback for the tutorial hook: gained items and touches are logged as missing and
 * otherwise dropped, so callers need no null check.
 */
#include "game/core/ITutorialProgress.h"

#include "game/core/HookLog.h"

namespace game {

namespace {

class NoTutorialProgress : public ITutorialProgress {
 public:
  void ItemGained(const std::string&, int) override { HookLog::Missing("ITutorialProgress"); }
  void Touched() override { HookLog::Missing("ITutorialProgress"); }
};

}  // namespace

ITutorialProgress& ITutorialProgress::Get() {
  static NoTutorialProgress none;
  return HookSlot<ITutorialProgress>::Or(none);
}

}  // namespace game
