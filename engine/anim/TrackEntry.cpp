/*
 * Turns track time into animation time: at duration 2, 5 gives 1 looped, 2 held.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::animationTime() const {
  const float d = duration();
  // Also keeps fmod from a zero divisor.
  if (d <= 0.0f) return 0.0f;
  if (loop) return std::fmod(std::max(0.0f, trackTime), d);
  return std::clamp(trackTime, 0.0f, d);
}

}  // namespace engine
