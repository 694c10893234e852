// The roulette's reward rows, each item resolved to its code, and the five rows one spin shows.
#pragma once
#include <vector>

#include "game/data/RandomRewardData.h"

namespace game {

class RandomRewardList {
 public:
  static constexpr int kShown = 5;

  void Clear() { m_randomDataList.clear(); }
  // Reads the reward table unless the list already holds a row; a row naming no item is left out.
  void Load();
  // kShown distinct rows eligible on the game day `today` (yyyyMMdd), in the order drawn.
  std::vector<RandomRewardData> Draw(int today) const;
  // A row without an expiry date, or one that is no date, never expires; a dated one lasts through its day.
  static bool IsEligible(const RandomRewardData& row, int today);

  std::vector<RandomRewardData> m_randomDataList;
};

}  // namespace game
