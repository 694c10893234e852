/*
 * Drives tweens and sequences through whole engine frames of a fixed length and checks values,
 * callbacks and lifetimes at exact frame counts. Each test builds its tweens on a transform or on
 * local variables captured by reference, steps the engine, then compares what the tween wrote with
 * what its duration, ease, loops and delay call for. Since time moves only through Step, a
 * duration converts directly into frames, and many checks sit one frame before and one frame after
 * an expected event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  // At 60 frames a second, 0.25 s is 15 steps, 0.5 s is 30 and 1 s is 60; the step counts in the
  // tests rest on this.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine_.Frame(1.0f / 60.0f);
  }
  Engine engine_;
};

TEST_F(TweenTest, MoveLandsExactlyAndCompletesOnceOnItsLastFrame) {
  GameObject* go = GameObject::Create("Mover");
  const Vector3 target(3.3f, -2.7f, 1.1f);
  int completes = 0;
  Vector3 seenAtComplete;
  Tweens::Move(go->transform(), target, 0.5f).OnComplete([&] {
    ++completes;
    seenAtComplete = go->transform()->position();
  });
  // 29 frames make about 0.483 s, one frame short of the 0.5 s duration, so the next step must be
  // the one that completes.
  Step(29);
  EXPECT_EQ(completes, 0);
  EXPECT_NE(go->transform()->position(), target);
  Step();
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(seenAtComplete, target);  // the final value is in place before the callback runs
  EXPECT_EQ(go->transform()->position(), target);
  Step(10);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, EasesPinTheirEndsAndFollowTheirCurves) {
  struct Case {
    Ease ease;
    float half;
  };
  // The halves follow from the usual formulas: InCubic gives 0.5 cubed = 0.125, OutCubic gives 1 -
  // 0.125 = 0.875, and InExpo gives 2^-5 = 0.03125.
  const Case cases[] = {{Ease::Linear, 0.5f},      {Ease::InQuad, 0.25f},     {Ease::OutQuad, 0.75f},
                        {Ease::InCubic, 0.125f},   {Ease::OutCubic, 0.875f},  {Ease::InOutSine, 0.5f},
                        {Ease::InQuart, 0.0625f},  {Ease::OutBounce, 0.765625f}, {Ease::InExpo, 0.03125f},
                        {Ease::OutExpo, 0.96875f}, {Ease::InOutQuad, 0.5f}};
  for (const auto& c : cases) {
    // Compared exactly, since a plain exponential curve would start near 0.001 (2^-10) instead of
    // 0 and make a tween jump on its first frame.
    EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 1e-5f) << static_cast<int>(c.ease);
  }
  // InBack pulls back below its start before moving forward, so callers can't assume a result
  // within 0 to 1.
  EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
}

TEST_F(TweenTest, OutBackScaleOvershootsThenSettles) {
  GameObject* go = GameObject::Create("Pop");
  go->transform()->setLocalScale(Vector3::zero());
  Tweens::Scale(go->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack);
  float peak = 0.0f;
  // The overshoot comes and goes between the ends, so the scale is sampled after every frame and
  // only its peak is kept.
  for (int i = 0; i < 30; ++i) {
    Step();
    peak = std::max(peak, go->transform()->localScale().x);
  }
  EXPECT_GT(peak, 1.05f);
  EXPECT_EQ(go->transform()->localScale(), Vector3::one());
}

TEST_F(TweenTest, LoopTypesEndWhereTheyShould) {
  struct Case {
    LoopType type;
    float end;
  };
  // Two loops of 0 to 10 end at 10 when each starts over, at 0 when the second runs backwards, and
  // at 20 when the second adds onto the first.
  for (const auto& c : {Case{LoopType::Restart, 10.0f}, Case{LoopType::Yoyo, 0.0f}, Case{LoopType::Incremental, 20.0f}}) {
    float value = 0.0f;
    int steps = 0;
    int completes = 0;
    float atHalf = 0.0f;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    // Frame 29 of the first loop's 30 gives 10 * 29 / 30, about 9.67, whatever the loop type; 31
    // more frames finish both loops.
    Step(29);
    atHalf = value;
    Step(31);
    EXPECT_NEAR(atHalf, 10.0f * 29.0f / 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(value, c.end) << static_cast<int>(c.type);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
    // The tween's callbacks refer to this iteration's locals, so none may be left to run once they
    // are gone.
    Tweens::KillAll();
  }
}

TEST_F(TweenTest, KillStopsWithoutCompletingAndKillCompleteFinishes) {
  float a = 0.0f;
  float b = 0.0f;
  int completes = 0;
  int kills = 0;
  Tween ta = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)
                 .OnComplete([&] { ++completes; })
                 .OnKill([&] { ++kills; });
  Tween tb = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).OnComplete([&] { ++completes; });
  Step(10);
  const float frozen = a;
  ta.Kill();
  // Passing true jumps to the end value and runs OnComplete, while the plain kill above leaves the
  // value where it stood; hence one completion from two kills.
  tb.Kill(true);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(completes, 1);
  Step(100);
  EXPECT_EQ(a, frozen);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(ta.IsActive());
  ta.Kill();  // a second kill is harmless
  EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweens) {
  GameObject* go = GameObject::Create("Doomed");
  int completes = 0;
  int kills = 0;
  float other = 0.0f;
  // This tween is tied to the transform and the next, through SetTarget, to the object itself;
  // destroying the object has to end both.
  Tweens::MoveLocal(go->transform(), {5, 5, 0}, 0.5f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f).SetTarget(go).OnComplete([&] { ++completes; });
  Step(5);
  GameObject::Destroy(go);
  Step(60);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, KillByTargetTouchesOnlyThatTarget) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  Tweens::Move(a->transform(), {1, 0, 0}, 1.0f);
  Tweens::Scale(a->transform(), 2.0f, 1.0f);
  Tweens::Move(b->transform(), {1, 0, 0}, 1.0f);
  EXPECT_EQ(Tweens::Kill(a->transform()), 2);
  EXPECT_EQ(Tweens::activeCount(), 1);
  EXPECT_TRUE(Tweens::IsTweening(b->transform()));
}

TEST_F(TweenTest, UnscaledRunsAtTimeScaleZeroAndScaledWaits) {
  float scaled = 0.0f;
  float unscaled = 0.0f;
  Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.25f);
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.25f).SetUpdate(true);
  Time::setTimeScale(0.0f);
  // 20 frames outlast the 15 that 0.25 s needs, so the scaled tween stays at 0 because its time
  // stands still, not because it was cut short.
  Step(20);
  EXPECT_EQ(unscaled, 1.0f);
  EXPECT_EQ(scaled, 0.0f);
  Time::setTimeScale(1.0f);
  Step(20);
  EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, DelayedTweenReadsItsStartWhenItStarts) {
  GameObject* go = GameObject::Create("Late");
  int starts = 0;
  Tweens::MoveX(go->transform(), 10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
  Step(10);
  // Moved during the 30-frame delay, after the tween was made but before it reads its start.
  go->transform()->setPosition({4, 0, 0});
  Step(19);
  EXPECT_EQ(starts, 0);
  Step(1);
  EXPECT_EQ(starts, 1);
  Step(15);
  // 4 + (10 - 4) / 2 = 7, where a start of 0 would give 5. One frame moves 0.2, so the tolerance
  // also catches a start that is a frame off.
  EXPECT_NEAR(go->transform()->position().x, 7.0f, 0.05f);  // half way from 4, not from 0
}

TEST_F(TweenTest, TweenMadeInACallbackStartsNextFrame) {
  float a = 0.0f;
  float b = 0.0f;
  int bUpdates = 0;
  int64_t madeOn = -1;
  int64_t firstUpdate = -1;
  // Lasting a single frame, this tween completes inside the first Step, so the second one is made
  // while the engine is updating tweens.
  Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f / 60.0f).OnComplete([&] {
    madeOn = Time::frameCount();
    Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).OnUpdate([&] {
      if (bUpdates++ == 0) firstUpdate = Time::frameCount();
    });
  });
  Step();
  EXPECT_EQ(bUpdates, 0);
  Step();
  EXPECT_EQ(firstUpdate, madeOn + 1);
}

TEST_F(TweenTest, PauseHoldsAndRestartGoesBackToTheStart) {
  float v = 0.0f;
  // Without auto-kill off, the tween would be gone once it completes and Restart below would have
  // nothing to replay.
  Tween t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
  Step(30);
  t.Pause();
  const float held = v;
  Step(30);
  EXPECT_EQ(v, held);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Step(30);
  EXPECT_EQ(v, 1.0f);
  EXPECT_TRUE(t.IsActive());  // no auto-kill
  t.Restart();
  // Restart puts the value back at once, before any frame runs, and to the first start of 0
  // although v was 1 by then.
  EXPECT_EQ(v, 0.0f);
  Step(15);
  EXPECT_NEAR(v, 0.25f, 1e-3f);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndReturns) {
  GameObject* go = GameObject::Create("From");
  go->transform()->setLocalScale({2, 2, 2});
  // From turns the tween round: the given 0 becomes the start, applied immediately, and the scale
  // of 2 held until then becomes the end.
  Tweens::Scale(go->transform(), 0.0f, 0.25f).From();
  EXPECT_EQ(go->transform()->localScale(), Vector3::zero());
  Step(15);
  EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
}

class SequenceTest : public TweenTest {
 protected:
  std::vector<std::string> log_;
  // Each entry carries its frame number, so one comparison of the log checks both order and
  // timing.
  void Mark(const std::string& what) { log_.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

TEST_F(SequenceTest, RunsAppendedJoinedAndInsertedPartsInOrder) {
  GameObject* go = GameObject::Create("Seq");
  Sequence seq = Tweens::NewSequence();
  seq.Append(Tweens::MoveX(go->transform(), 1.0f, 0.25f).OnComplete([&] { Mark("moveX"); }))
      .Join(Tweens::Scale(go->transform(), 2.0f, 0.25f).OnStart([&] { Mark("scale"); }))
      .AppendCallback([&] { Mark("call"); })
      .AppendInterval(0.25f)
      .Append(Tweens::MoveX(go->transform(), 3.0f, 0.25f).OnStart([&] {
        Mark("moveX2");
        EXPECT_EQ(go->transform()->position().x, 1.0f);  // starts where the first move ended
      }))
      .Insert(0.0f, Tweens::MoveY(go->transform(), 1.0f, 0.5f).OnStart([&] { Mark("moveY"); }));
  seq.OnComplete([&] { Mark("done"); });
  // Prepending shifts everything already placed, the part inserted at 0 included, so that one
  // starts on frame 15. The whole then lasts four times 0.25 s, 60 frames.
  seq.PrependInterval(0.25f);
  Step(90);
  // Frames 15 (0.25 s) apart: the prepended interval, then the parts.
  EXPECT_EQ(log_, (std::vector<std::string>{"scale@15", "moveY@15", "moveX@30", "call@30", "moveX2@45", "done@60"}));
  EXPECT_EQ(go->transform()->position(), Vector3(3.0f, 1.0f, 0.0f));
  EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(SequenceTest, RestartLoopsReplayTheContent) {
  GameObject* go = GameObject::Create("Loop");
  int calls = 0;
  Sequence seq = Tweens::NewSequence();
  seq.Append(Tweens::MoveX(go->transform(), 2.0f, 0.25f).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; });
  seq.SetLoops(3, LoopType::Restart);
  // One whole loop of 15 frames and 7 frames of the second.
  Step(15 + 7);
  EXPECT_NEAR(go->transform()->position().x, 2.0f * 7.0f / 15.0f, 1e-3f);  // back from the start again
  Step(60);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(go->transform()->position().x, 2.0f);
}

TEST_F(SequenceTest, DestroyedTargetInsideASequenceIsLeftAlone) {
  GameObject* doomed = GameObject::Create("Doomed");
  GameObject* kept = GameObject::Create("Kept");
  int done = 0;
  Sequence seq = Tweens::NewSequence();
  seq.Append(Tweens::MoveX(doomed->transform(), 1.0f, 0.5f))
      .Join(Tweens::MoveX(kept->transform(), 1.0f, 0.5f))
      .OnComplete([&] { ++done; });
  // Completion belongs to the whole sequence, so it counts once after both loops. These take 60
  // frames, which the 65 stepped below cover, and the destroyed target's part must not stop the
  // other.
  seq.SetLoops(2, LoopType::Restart);
  Step(5);
  GameObject::Destroy(doomed);
  Step(60);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(kept->transform()->position().x, 1.0f);
}

TEST_F(SequenceTest, StartedTweenCannotJoinASequence) {
  float v = 0.0f;
  Tween t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  // One frame is enough to start the tween. The sequence then refuses it, keeping a duration of 0,
  // and the tween stays active by itself.
  Step();
  Sequence seq = Tweens::NewSequence();
  seq.Append(t);
  EXPECT_EQ(seq.Duration(), 0.0f);
  EXPECT_TRUE(t.IsActive());
}

}  // namespace
