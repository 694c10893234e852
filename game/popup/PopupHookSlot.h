// Where one of the popups' hooks into a feature is registered: the feature's implementation once the
// game has wired it, else a neutral stand-in (noted once in the log), so popups built alone still run.
#pragma once
#include <string>

#include "engine/core/Log.h"

namespace game {

template <class Hook, class Neutral>
class PopupHookSlot {
 public:
  static void Set(Hook* hook) { s_hook = hook; }
  static Hook& Get() {
    if (s_hook) return *s_hook;
    static Neutral neutral;
    static const bool noted = [] {
      engine::Log::Warning(std::string("popups: no ") + Neutral::kHook + " registered; answering neutrally");
      return true;
    }();
    (void)noted;
    return neutral;
  }

 private:
  static inline Hook* s_hook = nullptr;
};

}  // namespace game
