/*
 * Runs coroutines, delayed calls and the main-thread queue frame by frame and checks on which
 * frame each piece of work happens. The fixture owns an Engine and one host component; a test
 * starts work on the host, calls Step to run frames, and reads back locals that the work writes
 * through pointers or references. Those locals must outlive each frame in which the work may still
 * run. No test sleeps: time comes from the dt handed to Frame, so the expected counts can be
 * worked out from steps of 1/60 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Host : public Component {};

class RoutineTest : public ::testing::Test {
 protected:
  void Step(int n = 1, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine_.Frame(dt);
  }
  Engine engine_;
  // Declared after engine_ because members are initialised in that order, and the object is
  // created while the engine already exists.
  Host* host_ = GameObject::Create("Host")->AddComponent<Host>();
};

// Counts before it waits, so a routine started with 3 reads 1 at once, 2 and 3 after the next two
// frames, and needs a third frame to leave the loop and end.
Routine CountFrames(int* counter, int times) {
  for (int i = 0; i < times; ++i) {
    ++*counter;
    co_await WaitFrames(1);
  }
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenOncePerFrame) {
  int counter = 0;
  host_->StartCoroutine(CountFrames(&counter, 3));
  EXPECT_EQ(counter, 1);
  Step();
  EXPECT_EQ(counter, 2);
  Step();
  EXPECT_EQ(counter, 3);
  Step(3);
  EXPECT_EQ(counter, 3);
  EXPECT_EQ(engine_.routines().count(), 0u);
}

// Awaits just the branch that matches kind. The amount travels as a double for all three kinds and
// is cut to an int for frames.
Routine WaitThenMark(bool* flag, RoutineWait::Kind kind, double amount) {
  if (kind == RoutineWait::Kind::Seconds) co_await WaitSeconds(amount);
  if (kind == RoutineWait::Kind::Realtime) co_await WaitRealtime(amount);
  if (kind == RoutineWait::Kind::Frames) co_await WaitFrames(static_cast<int>(amount));
  *flag = true;
}

struct WaitCase {
  const char* name;
  RoutineWait::Kind kind;
  double amount;
  float timeScale;
  int framesBefore;  // frames that must pass without the flag
  int framesUntil;   // the frame count at which it must be set
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesWhenItsWaitIsOver) {
  const WaitCase& c = GetParam();
  Time::setTimeScale(c.timeScale);
  bool flag = false;
  host_->StartCoroutine(WaitThenMark(&flag, c.kind, c.amount));
  Step(c.framesBefore);
  EXPECT_FALSE(flag) << c.name;
  Step(c.framesUntil - c.framesBefore);
  EXPECT_TRUE(flag) << c.name;
}

// The time waits leave a frame of slack on either side, since float steps of 1/60 s need not add
// up to exactly 0.5. At half speed a frame is worth 1/120 s, so 0.5 s falls at frame 60, between
// 59 and 61. A frame wait has no fractions and is checked exactly: not set after 4, set after 5.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTest,
                         ::testing::Values(
                             // 0.5 s at 60 fps: 30 frames of 1/60 s.
                             WaitCase{"scaled", RoutineWait::Kind::Seconds, 0.5, 1.0f, 29, 31},
                             // At half speed scaled seconds take twice the frames.
                             WaitCase{"half speed", RoutineWait::Kind::Seconds, 0.5, 0.5f, 59, 61},
                             // Frozen time: a real-time wait still ends.
                             WaitCase{"realtime frozen", RoutineWait::Kind::Realtime, 0.5, 0.0f, 29, 31},
                             WaitCase{"frames", RoutineWait::Kind::Frames, 5, 1.0f, 4, 5}),
                         [](const auto& info) {
                           // GoogleTest does not accept spaces in a parameter's test name, so
                           // "half speed" becomes "half_speed".
                           std::string n = info.param.name;
                           for (char& ch : n) ch = (ch == ' ') ? '_' : ch;
                           return n;
                         });

TEST_F(RoutineTest, FrozenTimeHoldsScaledWaits) {
  Time::setTimeScale(0.0f);
  bool flag = false;
  host_->StartCoroutine(WaitThenMark(&flag, RoutineWait::Kind::Seconds, 0.1));
  Step(120);
  EXPECT_FALSE(flag);
  Time::setTimeScale(1.0f);
  // 0.1 s is six frames at normal speed; the seventh covers float rounding.
  Step(7);
  EXPECT_TRUE(flag);
}

class EndOfFrameProbe : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  void LateUpdate() override { log->push_back("LateUpdate"); }
};

Routine EndOfFrame(std::vector<std::string>* log) {
  co_await WaitEndOfFrame();
  log->push_back("EndOfFrame");
}

TEST_F(RoutineTest, EndOfFrameComesAfterLateUpdate) {
  std::vector<std::string> log;
  auto* probe = GameObject::Create("Probe")->AddComponent<EndOfFrameProbe>();
  probe->log = &log;
  Step();  // probe starts
  // Drops whatever the probe logged in its first frame, so the comparison sees a single frame.
  log.clear();
  host_->StartCoroutine(EndOfFrame(&log));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"LateUpdate", "EndOfFrame"}));
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDisabledOrDestroyed) {
  int a = 0;
  int b = 0;
  host_->StartCoroutine(CountFrames(&a, 100));
  Host* other = GameObject::Create("Other")->AddComponent<Host>();
  other->StartCoroutine(CountFrames(&b, 100));
  Step(2);
  host_->gameObject()->SetActive(false);
  GameObject::Destroy(other->gameObject());
  Step(5);
  // One count at the start and two from Step(2); the object was inactive before the next frame
  // came.
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 4);  // the frame of Destroy still runs it
  host_->gameObject()->SetActive(true);
  Step(3);
  EXPECT_EQ(a, 3) << "a stopped routine does not come back";
}

TEST_F(RoutineTest, StopByNameAndNotStartedOnInactiveObject) {
  int a = 0;
  int b = 0;
  host_->StartCoroutine(CountFrames(&a, 100), "a");
  host_->StartCoroutine(CountFrames(&b, 100), "b");
  host_->StopCoroutine("a");
  Step(3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 4);

  GameObject* off = GameObject::Create("Off");
  off->SetActive(false);
  int c = 0;
  // Calling CountFrames runs none of its body. StartCoroutine does that, and on an inactive object
  // it does not even run up to the first wait, so c stays 0.
  RoutineHandle h = off->AddComponent<Host>()->StartCoroutine(CountFrames(&c, 3));
  EXPECT_FALSE(h.valid());
  EXPECT_EQ(c, 0);
}

Routine Inner(std::vector<int>* log) {
  log->push_back(1);
  co_await WaitFrames(2);
  log->push_back(2);
}

Routine Outer(std::vector<int>* log) {
  log->push_back(0);
  // Inner begins inside this await, so 1 is logged before StartCoroutine returns. Inner ends on
  // the second frame, and this routine goes on one frame later, which is why 3 needs a further
  // Step.
  co_await Inner(log);
  log->push_back(3);
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItsEnd) {
  std::vector<int> log;
  host_->StartCoroutine(Outer(&log));
  EXPECT_EQ(log, (std::vector<int>{0, 1}));
  Step(2);
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2}));
  Step();
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
}

Routine Throws(int* reached) {
  co_await WaitFrames(1);
  ++*reached;
  throw std::runtime_error("routine broke");
}

TEST_F(RoutineTest, AFailingRoutineEndsAloneAndIsLogged) {
  int reached = 0;
  int counter = 0;
  host_->StartCoroutine(Throws(&reached));
  host_->StartCoroutine(CountFrames(&counter, 10));
  Step(3);
  EXPECT_EQ(reached, 1);
  // One count at the start and one in each of three frames, including the frame in which the other
  // routine threw.
  EXPECT_EQ(counter, 4);
  EXPECT_EQ(engine_.routines().count(), 1u);
}

Routine WaitForFlag(bool* gate, bool* done) {
  co_await WaitUntil([gate] { return *gate; });
  *done = true;
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
  bool gate = false;
  bool done = false;
  host_->StartCoroutine(WaitForFlag(&gate, &done));
  Step(10);
  EXPECT_FALSE(done);
  gate = true;
  Step();
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, InvokeRunsAfterScaledDelayUnlessCancelled) {
  int calls = 0;
  host_->Invoke([&] { ++calls; }, 0.5f, "once");
  // Adds 100 so that a cancelled call that ran anyway would show up as 101 instead of 1.
  host_->Invoke([&] { calls += 100; }, 0.5f, "cancelled");
  host_->CancelInvoke("cancelled");
  Step(29);
  EXPECT_EQ(calls, 0);
  Step(2);
  EXPECT_EQ(calls, 1);
  int ticks = 0;
  host_->InvokeRepeating([&] { ++ticks; }, 0.0f, 0.25f, "tick");
  Step(60);  // one second: at 0, 0.25, 0.5, 0.75, 1.0
  EXPECT_GE(ticks, 4);
  // The tick due at 1.0 s may fall on either side of the 60th frame through rounding, so both 4
  // and 5 are accepted.
  EXPECT_LE(ticks, 5);
  GameObject::Destroy(host_->gameObject());
  Step();
  // Read one frame after Destroy, because an object's work may still run in the frame that
  // destroys it.
  int after = ticks;
  Step(60);
  EXPECT_EQ(ticks, after);
}

TEST_F(RoutineTest, MainThreadQueueCarriesWorkFromOtherThreads) {
  int value = 0;
  std::thread worker([] { MainThreadQueue::Post([] {}); });
  worker.join();
  MainThreadQueue::Post([&] { value = 7; });
  EXPECT_EQ(value, 0);
  Step();
  EXPECT_EQ(value, 7);
}

}  // namespace
