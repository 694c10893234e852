// The live countdowns a styled button can show, read from the features that run them.
#pragma once
#include <functional>

namespace game {

struct IButtonTimers {
  // Seconds left of the harvest garden's rewarded-ad cool-down.
  std::function<float()> adCoolTime;
  // Seconds left on the doll workshop's sign board.
  std::function<float()> signBoardTime;

  // The composition root registers both at start.
  static void Set(IButtonTimers timers);
  // The registered answers; an empty slot answers 0 (and logs once).
  static float AdCoolTime();
  static float SignBoardTime();
};

}  // namespace game
