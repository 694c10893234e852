/*
 * Pure arithmetic for run times and doll hit points, with no state kept between calls.
 */
#include "game/doll/SpinTimes.h"

#include <algorithm>

namespace game {

int SpinTimes::TakeCount(int count, float timeLeft) {
  // 3 items with 700 s left give 1100 / 600 = 1.83, so 1 is finished. The cast cuts toward zero:
  // 1900 s left still gives 0, and 2400 s gives -1.
  const float done = (static_cast<float>(count) * kItemTime - timeLeft) / kItemTime;
  return std::min(count, static_cast<int>(done));
}

float SpinTimes::HelperTime(int count, float gaugePercent) {
  // 2 items at 60 percent take 1200 * 0.4 = 480 s.
  const float t = static_cast<float>(count) * kItemTime * ((100.0f - gaugePercent) * 0.01f);
  return t > 0.0f ? t : static_cast<float>(count) * kItemTime;
}

float SpinTimes::BuffTime(float timeLeft) { return timeLeft * kBuffFactor; }

SpinTimes::Placed SpinTimes::Place(int helperHp, int buffHp) {
  Placed placed;
  if (helperHp >= kHelperHp) {
    placed.helperPays = kHelperHp;
    placed.isAuto = true;
    placed.time = kItemTime;
  }
  if (buffHp >= kBuffHp) {
    placed.buffPays = kBuffHp;
    // Scales the helper's time, so it must follow the block above.
    placed.time *= kBuffFactor;
  }
  // A helper too worn to pay still turns the single item, at once and for free; one at 0 cannot.
  if (!placed.isAuto && helperHp >= 1) placed.isAuto = true;
  if (helperHp == 0) placed.blocked = true;
  return placed;
}

int SpinTimes::Pay(int hp, int amount) { return std::max(0, hp - amount); }

int SpinTimes::Refund(int hp, int perItem, int unfinished) {
  // 95 hit points and 3 items at 5 make 110, cut to 100; a negative count refunds nothing.
  return std::min(kMaxHp, std::max(0, hp) + perItem * std::max(0, unfinished));
}

}  // namespace game
