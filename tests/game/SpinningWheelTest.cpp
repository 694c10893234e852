#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/doll/SpinningGauge.h"
#include "game/doll/SpinningWheel.h"

namespace {

// One engine for the test's objects, nothing loaded.
class OneObject : public ::testing::Test {
 protected:
  void SetUp() override { engine_ = std::make_unique<engine::Engine>(); }
  void TearDown() override { engine_.reset(); }

 private:
  std::unique_ptr<engine::Engine> engine_;
};

using game::SpinningGauge;
using game::SpinningWheel;

// A gauge on an object of its own, filled the way the screen fills it.
class GaugeTest : public OneObject {
 protected:
  void SetUp() override {
    OneObject::SetUp();
    object = engine::GameObject::Create("Gauge");
    gauge = object->AddComponent<SpinningGauge>();
    gauge->m_time = 1.0f;
    gauge->m_amountManual = 0.1f;
  }
  void TearDown() override { OneObject::TearDown(); }

  engine::GameObject* object = nullptr;
  SpinningGauge* gauge = nullptr;
};

TEST_F(GaugeTest, TheShareIsHalfOfEachScaleAboveRest) {
  EXPECT_FLOAT_EQ(gauge->Get_CurrentPercent(), 0.0f);
  for (int i = 0; i < 7; ++i) gauge->IncreaseGauge_Manual();
  EXPECT_TRUE(gauge->m_isArrive_y);
  EXPECT_NEAR(gauge->Get_CurrentPercent(), 30.0f, 1e-3f);
  gauge->EndGauge();
  EXPECT_NEAR(gauge->Get_CurrentPercent(), 60.0f, 1e-3f);
}

TEST_F(GaugeTest, ManualStepsFillYThenXAndClampOneCallLate) {
  for (int i = 0; i < 6; ++i) gauge->IncreaseGauge_Manual();
  // Six steps of 0.1 bring y to 1 give or take rounding, not yet marked as arrived.
  EXPECT_NEAR(gauge->Y(), 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(gauge->X(), SpinningGauge::kRest);
  int steps = 6;
  while (gauge->CanSpinn() && steps < 100) {
    gauge->IncreaseGauge_Manual();
    ++steps;
  }
  EXPECT_FLOAT_EQ(gauge->Y(), 1.0f);
  EXPECT_GE(gauge->X(), 1.0f);
  EXPECT_LT(steps, 20);
  gauge->IncreaseGauge_Manual();
  EXPECT_FLOAT_EQ(gauge->X(), 1.0f);
  EXPECT_TRUE(gauge->IsDone());
}

TEST_F(GaugeTest, TheAutomaticFillStartsWhereTheRunHasCome) {
  struct Case {
    float left;
    int count;
    float x, y;
  };
  // One item spins 600 seconds: y fills over the first half, x over the second.
  const Case cases[] = {
      {600.0f, 1, 0.4f, 0.4f},
      {300.0f, 1, 0.4f, 1.0f},
      {450.0f, 1, 0.4f, 0.7f},
      // Just short of half the time x stays at rest rather than falling below it.
      {330.0f, 1, 0.4f, 0.94f},
      {100.0f, 1, 0.8f, 1.0f},
      {0.0f, 1, 1.0f, 1.0f},
      // A time longer than the run counts as nothing spun; none left past the end as all of it.
      {900.0f, 1, 0.4f, 0.4f},
      {-50.0f, 1, 1.0f, 1.0f},
      {5400.0f, 12, 0.4f, 0.7f},
  };
  for (const Case& c : cases) {
    gauge->Reset();
    gauge->InitGauge(c.left, c.count);
    EXPECT_NEAR(gauge->X(), c.x, 1e-3f) << c.left << " s left of " << c.count;
    EXPECT_NEAR(gauge->Y(), c.y, 1e-3f) << c.left << " s left of " << c.count;
    EXPECT_TRUE(gauge->m_isStart);
    EXPECT_GE(gauge->Get_CurrentPercent(), 0.0f);
    EXPECT_LE(gauge->Get_CurrentPercent(), 60.0f + 1e-3f);
  }
}

TEST_F(GaugeTest, AnEmptyRunStartsNoFill) {
  gauge->InitGauge(600.0f, 0);
  EXPECT_FALSE(gauge->m_isStart);
  EXPECT_FLOAT_EQ(gauge->Get_CurrentPercent(), 0.0f);
}

TEST_F(GaugeTest, AutomaticTicksFillYThenXAndStopWhenFull) {
  gauge->InitGauge(600.0f, 1);
  // 0.6 a half of 300 one-second ticks: 0.002 a tick.
  for (int i = 0; i < 300; ++i) gauge->Tick_Auto();
  EXPECT_NEAR(gauge->Y(), 1.0f, 1e-3f);
  for (int i = 0; i < 320 && gauge->m_isStart; ++i) gauge->Tick_Auto();
  EXPECT_FALSE(gauge->m_isStart);
  EXPECT_TRUE(gauge->IsDone());
  EXPECT_FLOAT_EQ(gauge->X(), 1.0f);
  EXPECT_FLOAT_EQ(gauge->Y(), 1.0f);
}

TEST_F(GaugeTest, ResetGaugeKeepsTheAutomaticFlagAndResetStopsIt) {
  gauge->InitGauge(100.0f, 1);
  gauge->Reset_Gauge();
  EXPECT_TRUE(gauge->m_isStart);
  EXPECT_FLOAT_EQ(gauge->Get_CurrentPercent(), 0.0f);
  gauge->Reset();
  EXPECT_FALSE(gauge->m_isStart);
}

// A wheel without a screen: the samples turn it, no gauge is there to fill.
class WheelTest : public OneObject {
 protected:
  void SetUp() override {
    OneObject::SetUp();
    object = engine::GameObject::Create("Wheel");
    wheel = object->AddComponent<SpinningWheel>();
    wheel->m_maxSpeed = 12.0f;
  }
  void TearDown() override { OneObject::TearDown(); }

  engine::GameObject* object = nullptr;
  SpinningWheel* wheel = nullptr;
};

TEST_F(WheelTest, FastClockwiseSamplesRaiseTheSpeedByAFifth) {
  // A quarter turn each sample round a circle of radius 1, clockwise: far more than 0.05 apart.
  const engine::Vector3 ring[] = {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  wheel->m_vEndPos = ring[0];
  const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  for (int i = 0; i < 5; ++i) {
    wheel->Drag_Sample(ring[i + 1]);
    EXPECT_NEAR(wheel->Speed(), expected[i], 1e-4f) << "sample " << i + 1;
  }
  EXPECT_NE(object->transform()->localRotationZ(), 0.0f);
}

TEST_F(WheelTest, ASlowSampleSetsTheSpeedToOneAndCounterClockwiseDoesNothing) {
  wheel->m_vEndPos = {0.0f, 1.0f, 0.0f};
  wheel->Drag_Sample({0.01f, 1.0f, 0.0f});
  EXPECT_FLOAT_EQ(wheel->Speed(), 1.0f);
  wheel->Drag_Sample({1.0f, 0.5f, 0.0f});
  EXPECT_NEAR(wheel->Speed(), 1.2f, 1e-4f);
  const float turned = object->transform()->localRotationZ();
  wheel->Drag_Sample({0.0f, 1.0f, 0.0f});
  wheel->Drag_Sample({0.0f, 1.0f, 0.0f});
  EXPECT_NEAR(wheel->Speed(), 1.2f, 1e-4f);
  EXPECT_FLOAT_EQ(object->transform()->localRotationZ(), turned);
}

TEST_F(WheelTest, TheSpeedStopsAtItsTop) {
  wheel->m_maxSpeed = 1.0f;
  const engine::Vector3 ring[] = {{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}};
  wheel->m_vEndPos = {0.0f, 1.0f, 0.0f};
  for (int lap = 0; lap < 3; ++lap)
    for (const engine::Vector3& p : ring) wheel->Drag_Sample(p);
  EXPECT_FLOAT_EQ(wheel->Speed(), 1.0f);
}

TEST_F(WheelTest, TheColliderTurnedOffTakesNoTouch) {
  EXPECT_TRUE(wheel->Collider_Enabled());
  wheel->TurnOff_Collider();
  EXPECT_FALSE(wheel->Collider_Enabled());
  EXPECT_FALSE(wheel->IsInputPositionInArea({0.0f, 0.0f, 0.0f}));
  wheel->Init_Speed();
  EXPECT_FLOAT_EQ(wheel->Speed(), 0.0f);
}

}  // namespace
