/*
 * Drives a real engine frame by frame from a clock set thirty seconds before midnight on 31 March
 * 2025 and counts how often TimeController calls back. A day is written as two digits each of
 * year, month and day, so 250401 is the day that begins during the run.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/popup/TimeController.h"

namespace {

using namespace std::chrono;

class PopupDateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.clock().Set(sys_days{year{2025} / March / 31} + hours{23} + minutes{59} + seconds{30});
    watcher_ = engine::GameObject::Create("Season")->AddComponent<game::TimeController>();
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Frame(1.0f / 60.0f);
  }

  engine::Engine engine_;
  game::TimeController* watcher_ = nullptr;
  int calls_ = 0;
};

TEST_F(PopupDateTest, TheNewDayIsSeenOneCheckLate) {
  watcher_->Init_TimeChecker("250401", [this] { ++calls_; });
  ASSERT_TRUE(watcher_->m_needCheck);
  Step(62 * 60);  // the first check, at 00:00:32, still holds the day before
  EXPECT_EQ(calls_, 0);
  Step(60 * 60);  // the second calls back
  EXPECT_EQ(calls_, 1);
  EXPECT_FALSE(watcher_->m_needCheck);
  Step(200 * 60);
  EXPECT_EQ(calls_, 1);
}

TEST_F(PopupDateTest, ADayAlreadyReachedOrNoDayLeavesTheWatcherIdle) {
  // 250331 is the day the clock already shows and 250101 is past; the other three strings name no
  // day.
  for (const char* day : {"250331", "250101", "", "spring", "0"}) {
    watcher_->Init_TimeChecker(day, [this] { ++calls_; });
    EXPECT_FALSE(watcher_->m_needCheck) << day;
  }
  Step(300 * 60);
  EXPECT_EQ(calls_, 0);
}

TEST_F(PopupDateTest, ANewStartReplacesTheDayAndTheCallback) {
  int other = 0;
  watcher_->Init_TimeChecker("250401", [this] { ++calls_; });
  watcher_->Init_TimeChecker("250402", [&] { ++other; });
  // The clock only gets to 00:02:50 on 1 April: the replaced day passes unreported and 250402 is
  // still ahead.
  Step(200 * 60);
  EXPECT_EQ(calls_, 0);
  EXPECT_EQ(other, 0);
}

}  // namespace
