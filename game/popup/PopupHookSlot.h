// Where one of the popups' hooks into a feature is registered: the feature's implementation once the
// game has wired it, else a neutral stand-in (noted once in the log), so popups built alone still run.
#pragma once

#include "game/core/HookLog.h"
#include "game/core/HookSlot.h"

namespace game {

template <class Hook, class Neutral>
class PopupHookSlot {
 public:
  static void Set(Hook* hook) { HookSlot<Hook>::Set(hook); }
  static Hook& Get() {
    static Neutral neutral;
    Hook& hook = HookSlot<Hook>::Or(neutral);
    if (&hook == &neutral) HookLog::Missing(Neutral::kHook);
    return hook;
  }
};

}  // namespace game
