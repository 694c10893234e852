/*
 * Pins down the repeatability and bounds of the random ranges, and how the engine's settable clock
 * moves with frames, manual shifts and a frozen time scale.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace std::chrono;

namespace {

TEST(RandomTest, SameSeedSameRollsAndIntegerRangeExcludesMax) {
  Engine engine;
  Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 200; ++i) first.push_back(Random::Range(0, 100));
  Random::InitState(42);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(Random::Range(0, 100), first[static_cast<size_t>(i)]);
  bool sawZero = false;
  for (int i = 0; i < 5000; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawZero = sawZero || v == 0;
  }
  EXPECT_TRUE(sawZero);
  // An empty or reversed integer range returns its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 1000; ++i) {
    float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    // The float range may return its maximum, unlike the integer range above.
    ASSERT_LE(f, 2.0f);
  }
}

TEST(DeviceClockTest, SetClockAdvancesWithFramesAndKeepsItsZone) {
  Engine engine;
  DeviceClock::TimePoint start = sys_days{year{2026} / 12 / 27} + hours{9};
  engine.clock().Set(start);
  engine.clock().SetZoneOffsetMinutes(9 * 60);
  for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60.0f);
  auto elapsed = duration_cast<milliseconds>(DeviceClock::UtcNow() - start).count();
  // Sixty steps of 1/60 second add up to about 1000 ms, but float rounding and the truncating cast
  // can lose a little, hence the tolerance.
  EXPECT_NEAR(static_cast<double>(elapsed), 1000.0, 2.0);
  // Exact equality holds only if the set clock stands still between the two calls.
  EXPECT_EQ(DeviceClock::LocalNow() - DeviceClock::UtcNow(), minutes(9 * 60));
  engine.clock().Shift(hours{24});
  EXPECT_GE(DeviceClock::UtcNow() - start, hours{24});
  // A frozen engine time scale does not stop the wall clock.
  Time::setTimeScale(0.0f);
  auto before = DeviceClock::UtcNow();
  engine.Frame(0.5f);
  // Half a second is exact in binary, so no tolerance is needed.
  EXPECT_EQ(duration_cast<milliseconds>(DeviceClock::UtcNow() - before).count(), 500);
}

}  // namespace
