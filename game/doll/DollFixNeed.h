// How many special threads and special cottons a repair takes, by the doll's hit points.
#pragma once
#include <optional>

namespace game {

class DollFixNeed {
 public:
  // The need of a doll with these hit points (a Repair item counts as 0); none outside 0 to 99, where
  // the screen keeps the need it had.
  static std::optional<DollFixNeed> For(int hp);

  int m_threads = 0;
  int m_cotton = 0;
};

}  // namespace game
