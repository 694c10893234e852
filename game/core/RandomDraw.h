// Draws of several distinct rows from a table, such as the reward rows a roulette shows: without
// replacement, so a table with fewer rows than asked gives all it has instead of drawing forever.
#pragma once
#include <vector>

namespace game {

class RandomDraw {
 public:
  // Up to `wanted` distinct indices of [0, available), in the order drawn, each ordering equally
  // likely; all `available` of them when there are no more.
  static std::vector<int> Distinct(int available, int wanted);
};

}  // namespace game
