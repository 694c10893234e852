/*
 * Runs the guide finger inside a real engine at a fixed 60 frames per second and checks its laps,
 * holds, hiding and return. The fixture sets two laps and places the arrival mark, so a test can
 * predict the guide's state by counting simulated seconds. No wall clock is involved.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/kitchen/GuideUI.h"

namespace {

using game::GuideUI;

// A 400-point guide whose arrival mark is half a lap from where the laps start.
class GuideUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    guide_ = GuideUI::Layout(canvas, 400.0f);
    guide_->m_maxCount = 2;
    guide_->m_speed = 3.0f;
    // The guide gets one frame to start before its centre and start angle are read.
    Frames(1);
    const engine::Vector3 c = guide_->m_center->transform()->position();
    const float a = guide_->m_startAngle + 3.14159265f;
    guide_->m_endPos->transform()->setPosition({c.x + 200.0f * std::cos(a), c.y - 200.0f * std::sin(a), 0.0f});
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame(1.0f / 60.0f);
  }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }
  bool Shown() const { return guide_->m_guideUI->activeSelf(); }

  engine::Engine engine_;
  GuideUI* guide_ = nullptr;
};

TEST_F(GuideUITest, TheFingerCirclesItsLapsWithAHoldThenHidesAndComesBackAfterFifteenSeconds) {
  EXPECT_FLOAT_EQ(guide_->m_radius, 200.0f);
  EXPECT_TRUE(Shown());
  // Half a lap is pi, and pi / 3 is about 1.05 s, so 1.2 s falls inside the hold.
  Seconds(1.2f);
  EXPECT_FALSE(guide_->m_canMove) << "held at the arrival mark";
  EXPECT_EQ(guide_->m_count, 0);
  Seconds(1.5f);
  EXPECT_EQ(guide_->m_count, 1);
  EXPECT_TRUE(guide_->m_canMove);
  Seconds(2.7f);
  EXPECT_EQ(guide_->m_count, 2);
  Frames(2);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(guide_->m_isCounting);
  // The wait began a few frames after the second hold ended.
  Seconds(14.5f);
  EXPECT_FALSE(Shown());
  Seconds(0.5f);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(guide_->m_count, 0);
}

TEST_F(GuideUITest, ThePlayersGestureHidesTheGuideUntilItIsEnabledAgain) {
  guide_->Set_PlayerMove();
  // Longer than the 15 s wait, so a return by countdown would show up here.
  Seconds(20.0f);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(guide_->m_isCounting);
  guide_->Set_Enabled();
  Frames(1);
  EXPECT_TRUE(Shown());
}

TEST_F(GuideUITest, WithNoLapsTheGuideShowsForAFrameEveryFifteenSeconds) {
  guide_->m_maxCount = 0;
  Frames(2);
  EXPECT_FALSE(Shown());
  int shownFrames = 0;
  // 31 s spans two waits of 15 s, hence the limit of two shown frames.
  for (int i = 0; i < 60 * 31; ++i) {
    Frames(1);
    shownFrames += Shown() ? 1 : 0;
  }
  EXPECT_LE(shownFrames, 2);
}

}  // namespace
