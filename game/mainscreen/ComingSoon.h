// Tells the player, with a toast in their language and a log line, that a button leads to a part of the
// shop that is not open yet, so that no button does nothing.
#pragma once
#include <string>

namespace game {

class ComingSoon {
 public:
  static constexpr const char* kToast = "toast_not_ready";

  // `what` names the missing part for the log only; the player sees the shared text.
  static void Toast(const std::string& what);
};

}  // namespace game
