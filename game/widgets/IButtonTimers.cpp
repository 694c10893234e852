/*
 * Holds a single shared pair of callbacks behind static calls, so a widget can read a countdown
 * without knowing the feature behind it. Set replaces the pair whole, so a slot left empty drops
 * its earlier callback.
 */
#include "game/widgets/IButtonTimers.h"

#include "game/core/HookLog.h"

namespace game {

namespace {

IButtonTimers& Registered() {
  static IButtonTimers timers;
  return timers;
}

float Ask(const std::function<float()>& slot, const char* name) {
  if (slot) return slot();
  HookLog::Missing(name);
  return 0.0f;
}

}  // namespace

void IButtonTimers::Set(IButtonTimers timers) { Registered() = std::move(timers); }
float IButtonTimers::AdCoolTime() { return Ask(Registered().adCoolTime, "IButtonTimers::adCoolTime"); }
float IButtonTimers::SignBoardTime() { return Ask(Registered().signBoardTime, "IButtonTimers::signBoardTime"); }

}  // namespace game
