/*
 * Turns seconds into the count-down text, counting a started second as a whole one.
 */
#include "game/kitchen/RoastingTimer.h"

#include "engine/ui/Text.h"

namespace game {

std::string RoastingTimer::Format(float seconds) {
  int minutes = static_cast<int>(seconds / 60.0f);
  int rest = static_cast<int>(seconds - 60.0f * static_cast<float>(minutes)) + 1;
  // 59.5 gives 59 + 1 = 60, which carries over and reads 1:00.
  if (rest == 60) {
    ++minutes;
    rest = 0;
  }
  return std::to_string(minutes) + (rest <= 9 ? ":0" : ":") + std::to_string(rest);
}

void RoastingTimer::SetTimerText(float seconds) {
  if (m_timerText) m_timerText->text = Format(seconds);
}

void RoastingTimer::SetZero() {
  if (m_timerText) m_timerText->text = "0:00";
}

}  // namespace game
