/*
 * Turns a position in seconds into a loop number and a progress, applies the eased value and fires
 * the callbacks for what was passed. The manager calls Advance, which adds frame time and hands
 * over to Goto; a sequence calls Goto on its children directly, with its own time less their
 * placement. Callbacks may kill the tween, so killed is checked again along the way.
 */
#include "engine/anim/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Frame times summed over a whole tween fall a hair short of its length; such a tween still ends
// on the frame its length is reached.
constexpr double kEndSlack = 1e-5;
}  // namespace

double TweenState::fullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(delay) + static_cast<double>(duration) * std::max(loops, 1);
}

double TweenState::spanInSequence() const {
  return static_cast<double>(delay) + static_cast<double>(duration) * std::max(loops, 1);
}

void TweenState::Goto(double pos) {
  if (killed) return;
  if (TargetGone()) {
    Kill(false);
    return;
  }
  if (pos < delay) {
    position = std::max(0.0, pos);
    if (started) {
      // A sequence running backwards (yoyo) or rewinding puts the tween back at its start.
      completed = false;
      ApplyAt(0, 0.0f);
    }
    return;
  }
  if (!started) {
    started = true;
    if (capture) capture();
    if (onStart) onStart();
    if (killed) return;
  }
  const int loopCount = std::max(loops, 1);
  const double total = loops < 0 ? std::numeric_limits<double>::infinity()
                                 : static_cast<double>(duration) * loopCount;
  double local = pos - delay;
  // An endless tween has an infinite total and is never done. Otherwise local snaps to total, so a
  // single 1 s loop at 0.999995 ends at exactly 1.
  const bool done = local >= total - kEndSlack;
  if (done) local = total;
  position = delay + local;

  int loop = 0;
  float t = 1.0f;
  if (done || duration <= 0.0f) {
    // The end is the last loop at 1, not the next one at 0, so a two-loop yoyo finishes on loop 1,
    // back at its start.
    loop = loopCount - 1;
    t = 1.0f;
  } else {
    // With a duration of 2, a local time of 5 gives loop 2 and t 0.5.
    loop = static_cast<int>(std::floor(local / duration));
    t = static_cast<float>((local - loop * static_cast<double>(duration)) / duration);
  }
  const int stepsDone = done ? loopCount : loop;

  ApplyAt(loop, t);
  if (killed) return;
  if (onUpdate) onUpdate();
  while (completedSteps_ < stepsDone && !killed) {
    ++completedSteps_;
    if (onStepComplete) onStepComplete();
  }
  if (killed) return;
  if (done && !completed) {
    completed = true;
    if (onComplete) onComplete();
  } else if (!done) {
    completed = false;
  }
}

void TweenState::ApplyAt(int loop, float t) {
  float progress = t;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0f - t;
  const float eased = Easing::Evaluate(ease, progress);
  if (isSequence) {
    if (loop != lastLoop_) {
      if (loopType == LoopType::Restart) {
        // Finish the loop that ended, then put the content back at its start.
        GotoChildren(duration);
        // Reversed, so when several children move one property, the earliest one's start value is
        // written last.
        for (auto it = children.rbegin(); it != children.rend(); ++it) it->tween->Rewind();
        lastSeqTime_ = -1.0;
      }
      lastLoop_ = loop;
    }
    GotoChildren(static_cast<double>(eased) * duration);
    return;
  }
  if (apply) apply(eased, loopType == LoopType::Incremental ? loop : 0);
}

void TweenState::GotoChildren(double seqTime) {
  const double previous = lastSeqTime_;
  lastSeqTime_ = seqTime;
  for (auto& placed : children) {
    if (killed) return;
    const double local = seqTime - placed.at;
    // A child not yet reached is left alone, so it reads its start value when its time comes; a
    // started one gets the negative time and returns to its start.
    if (local >= 0.0 || placed.tween->started) placed.tween->Goto(local);
  }
  for (auto& cb : callbacks) {
    if (killed) return;
    const bool forward = seqTime >= previous;
    // The time just reached counts and the previous one does not: going from 0.4 to 0.6 fires a
    // callback at 0.6, and the next step does not repeat it.
    const bool crossed = forward ? (cb.at > previous && cb.at <= seqTime) : (cb.at < previous && cb.at >= seqTime);
    if (crossed && cb.fn) cb.fn();
  }
}

bool TweenState::Advance(float dt) {
  if (killed) return false;
  if (TargetGone()) {
    Kill(false);
    return false;
  }
  if (!playing) return true;
  if (completed) return true;  // kept alive without auto-kill
  Goto(position + dt);
  if (completed && autoKill) Kill(false);
  return !killed;
}

void TweenState::Rewind() {
  if (killed || TargetGone()) return;
  if (isSequence) {
    // Children are rewound directly, since ApplyAt would fire the sequence callbacks crossed on
    // the way back.
    for (auto it = children.rbegin(); it != children.rend(); ++it) it->tween->Rewind();
  } else if (started) {
    ApplyAt(0, 0.0f);
  }
  position = 0.0;
  completed = false;
  completedSteps_ = 0;
  lastLoop_ = 0;
  lastSeqTime_ = -1.0;
}

void TweenState::Kill(bool complete) {
  if (killed) return;
  if (complete) Complete();
  if (killed) return;
  // Set before onKill, so a Kill from inside that callback returns at once.
  killed = true;
  playing = false;
  if (onKill) onKill();
}

void TweenState::Complete() {
  if (killed || loops < 0 || completed) return;
  Goto(fullDuration());
}

}  // namespace engine
