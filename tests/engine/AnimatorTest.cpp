/*
 * Checks the animator's state machine by stepping a real engine in fixed frames and asking which
 * state it is in. Most tests share a small controller built in code, where states change by
 * trigger, by number threshold or by reaching the end of a clip. One test loads a controller from
 * the source tree's content folder instead and watches it move an object, and the last feeds the
 * parser bad text without any engine. Since frames have a fixed length, expected times can be
 * counted in steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

std::string SourceContent() {
  return (std::filesystem::path(TEASHOP_SOURCE_DIR) / "content").string();
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ctrl_ = std::make_shared<AnimatorController>("test");
    // With a clip of 1 s, the event at 0.5 falls halfway through each loop.
    ctrl_->AddState("Idle", 1.0f, true).events.push_back({0.5f, "Blink"});
    ctrl_->AddState("Jump", 0.5f, false);
    ctrl_->AddState("Land", 0.25f, false);
    ctrl_->AddState("Run", 1.0f, true);
    ctrl_->AddParameter("jump", AnimatorParameterType::Trigger);
    ctrl_->AddParameter("speed", AnimatorParameterType::Float);
    ctrl_->AddParameter("grounded", AnimatorParameterType::Bool).defaultBool = true;
    // Tied to no source state, so the trigger can start a jump from wherever the animator is.
    ctrl_->AddAnyStateTransition("Jump").When(AnimatorConditionMode::If, "jump");
    ctrl_->AddTransition("Jump", "Land").ExitTime(1.0f);
    ctrl_->AddTransition("Land", "Idle").ExitTime(1.0f);
    // The two speed thresholds leave a gap: at 0.3 neither condition holds, so the animator stays
    // in whichever of Idle and Run it is in.
    ctrl_->AddTransition("Idle", "Run").When(AnimatorConditionMode::Greater, "speed", 0.5f);
    ctrl_->AddTransition("Run", "Idle").When(AnimatorConditionMode::Less, "speed", 0.1f);
    animator_ = GameObject::Create("Hero")->AddComponent<Animator>();
    animator_->SetController(ctrl_);
  }
  // One step is 1/60 s, so 30 steps play 0.5 s of a clip at normal speed.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine_.Frame(1.0f / 60.0f);
  }
  bool In(const char* state) const { return animator_->GetCurrentAnimatorStateInfo(0).IsName(state); }

  // Built with the fixture, before SetUp creates the first object; every test gets a fresh one.
  Engine engine_;
  std::shared_ptr<AnimatorController> ctrl_;
  Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaults) {
  EXPECT_TRUE(In("Idle"));
  EXPECT_TRUE(animator_->GetBool("grounded"));
  EXPECT_TRUE(animator_->HasState("Land"));
  EXPECT_FALSE(animator_->HasState("Swim"));
}

TEST_F(AnimatorTest, TriggerTransitionsOnceAndExitTimesChainOn) {
  Step(3);
  animator_->SetTrigger("jump");
  Step();
  EXPECT_TRUE(In("Jump"));
  EXPECT_FALSE(animator_->GetBool("jump"));  // used up by the transition
  // The frame that took the transition left Jump at its start, so 29 more reach 29/60 s, just
  // short of the 0.5 s clip.
  Step(29);
  EXPECT_TRUE(In("Jump"));
  Step();  // 0.5 s of the jump clip: exit time 1
  EXPECT_TRUE(In("Land"));
  // Land lasts 0.25 s, which is 15 frames.
  Step(15);
  EXPECT_TRUE(In("Idle"));
  const auto info = animator_->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.loop);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
}

TEST_F(AnimatorTest, NumberConditionsCompareAgainstThresholds) {
  animator_->SetFloat("speed", 0.5f);
  Step();
  EXPECT_TRUE(In("Idle"));  // not greater than 0.5
  animator_->SetFloat("speed", 0.8f);
  Step();
  EXPECT_TRUE(In("Run"));
  animator_->SetFloat("speed", 0.05f);
  Step();
  EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, ClipEndAndEventsFireEveryLoop) {
  int ends = 0;
  int blinks = 0;
  animator_->OnStateEnd("Idle", [&] { ++ends; });
  animator_->SetEventHandler("Blink", [&] { ++blinks; });
  Step(150);  // 2.5 s of a 1 s loop
  // Loops finish at 1 s and 2 s, while blinks fall at 0.5, 1.5 and 2.5 s, the third right at the
  // end of the run.
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(blinks, 3);
  EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 1e-3f);
}

TEST_F(AnimatorTest, SpeedZeroFreezesTheClip) {
  Step(10);
  const float before = animator_->GetCurrentAnimatorStateInfo(0).normalizedTime;
  animator_->speed = 0.0f;
  Step(60);
  // Exact equality is meant: at speed zero no time at all may be added.
  EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
  animator_->Play("Jump");
  Step(60);
  EXPECT_TRUE(In("Jump"));  // the exit time never comes
}

TEST_F(AnimatorTest, PlayJumpsAndUnknownNamesOnlyLog) {
  animator_->Play("Run", 0, 0.5f);
  EXPECT_TRUE(In("Run"));
  EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  // Cleared so that the log checks below can only match messages from the two calls that follow.
  Log::ClearRecent();
  animator_->Play("Swim");
  animator_->SetBool("flying", true);
  EXPECT_TRUE(In("Run"));
  EXPECT_TRUE(Log::Contains("Swim"));
  EXPECT_TRUE(Log::Contains("flying"));
}

TEST_F(AnimatorTest, ControllerFromContentMovesTheObjectWithItsKeys) {
  // Kept so that the end of the test can put back the directory replaced by the static setter.
  const std::string previous = Resources::resourcesDir();
  Resources::setResourcesDir(SourceContent());
  GameObject* door = GameObject::Create("Door");
  door->transform()->setLocalPosition({1, 2, 0});
  auto* a = door->AddComponent<Animator>();
  ASSERT_TRUE(a->SetController("sample_door"));
  a->SetBool("open", true);
  Step(30);
  Step(2);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
  // The door started at a height of 2, so open means 1.5 higher; closing must bring it back to
  // exactly where it stood.
  EXPECT_NEAR(door->transform()->localPosition().y, 3.5f, 1e-4f);
  a->SetBool("open", false);
  Step();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_NEAR(door->transform()->localPosition().y, 2.0f, 1e-4f);
  int popEnds = 0;
  a->SetEventHandler("OnPopEnd", [&] { ++popEnds; });
  a->SetTrigger("pop");
  Step(10);
  EXPECT_GT(door->transform()->localScale().x, 0.5f);
  Step(20);
  EXPECT_EQ(popEnds, 1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FALSE(a->SetController("no_such_animator"));
  Resources::setResourcesDir(previous);
}

TEST(AnimatorControllerTest, MalformedTextIsRefusedWithAReason) {
  std::string error;
  // The default state names B while only A is defined, and the error has to mention the missing
  // name.
  EXPECT_EQ(AnimatorController::Parse("{\"states\": [{\"name\": \"A\"}], \"defaultState\": \"B\"}", "bad", &error),
            nullptr);
  EXPECT_NE(error.find("B"), std::string::npos);
  EXPECT_EQ(AnimatorController::Parse("{not json", "bad", &error), nullptr);
}

}  // namespace
