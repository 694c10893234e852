/*
 * Checks that a distinct draw returns the smaller of the available and wanted counts, with no
 * repeated or out-of-range index, and that each row can come first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/core/RandomDraw.h"

namespace {

TEST(ItemRandomDrawTest, DistinctRowsStopWhenTheTableRunsOut) {
  engine::Engine engine;
  // A fixed seed repeats the same draws on every run.
  engine::Random::InitState(7);
  struct Case {
    int available;
    int wanted;
    size_t expected;
  };
  for (const Case& c : std::vector<Case>{{10, 5, 5}, {5, 5, 5}, {3, 5, 3}, {1, 5, 1}, {0, 5, 0}, {4, 0, 0}}) {
    for (int round = 0; round < 20; ++round) {
      std::vector<int> drawn = game::RandomDraw::Distinct(c.available, c.wanted);
      ASSERT_EQ(drawn.size(), c.expected) << c.available << " of " << c.wanted;
      // A set drops duplicates, so equal sizes mean no index was repeated.
      EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size());
      for (int i : drawn) {
        EXPECT_GE(i, 0);
        EXPECT_LT(i, c.available);
      }
    }
  }
  // Every row can come first.
  std::set<int> firsts;
  // Drawing 2 of 4 is never empty, so front() is valid.
  for (int round = 0; round < 200; ++round) firsts.insert(game::RandomDraw::Distinct(4, 2).front());
  EXPECT_EQ(firsts.size(), 4u);
}

}  // namespace
