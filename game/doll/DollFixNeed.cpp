#include "game/doll/DollFixNeed.h"

namespace game {

std::optional<DollFixNeed> DollFixNeed::For(int hp) {
  if (hp < 0 || hp >= 100) return std::nullopt;
  // Bands of 20 hit points: the more worn, the more thread; cotton only below 80.
  static constexpr DollFixNeed kBands[] = {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}};
  return kBands[hp / 20];
}

}  // namespace game
