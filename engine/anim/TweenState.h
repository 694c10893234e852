// What a Tween handle shares: timing, loops, ease, callbacks, the target it animates, and for a
// sequence the tweens it runs. The tween manager and the sequences drive it by position.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/core/Object.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class TweenState {
 public:
  // A value tween reads its start value when it starts (after its delay) and writes the value for an
  // eased progress; increments counts the finished loops of an incremental tween.
  std::function<void()> capture;
  std::function<void(float eased, int increments)> apply;
  // Makes the tween run from the given end value back to the current one (set by the factories).
  std::function<void()> makeFrom;

  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<void()> onKill;

  float duration = 0.0f;   // one loop; for a sequence, the span of its content
  float delay = 0.0f;
  int loops = 1;           // -1 loops forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool autoKill = true;
  bool relative = false;
  std::string id;

  // What Tweens::Kill(target) matches, and the life that kills the tween when the target goes.
  const void* targetKey = nullptr;
  std::shared_ptr<ObjectLife> targetLife;

  bool playing = true;
  bool started = false;
  bool completed = false;
  bool killed = false;
  bool inSequence = false;  // driven by a sequence, not by the manager
  double position = 0.0;    // delay plus time into the loops

  // Sequence content: tweens placed at times, and callbacks at times.
  bool isSequence = false;
  struct Placed {
    std::shared_ptr<TweenState> tween;
    double at = 0.0;
  };
  struct Timed {
    std::function<void()> fn;
    double at = 0.0;
  };
  std::vector<Placed> children;
  std::vector<Timed> callbacks;
  double lastPlacedAt = 0.0;  // where Join puts the next tween

  // Delay plus every loop; a forever-looping tween never ends.
  double fullDuration() const;
  // The time this tween takes inside a sequence (a forever loop counts once).
  double spanInSequence() const;

  // Moves to a position, applying the value and firing what was crossed.
  void Goto(double pos);
  // Advances a tween the manager runs by one frame's time; false once it is killed.
  bool Advance(float dt);
  // Back to the start value, ready to run again (no new capture of the start value).
  void Rewind();
  void Kill(bool complete);
  void Complete();
  // The target was destroyed: the tween must not touch it again.
  bool TargetGone() const { return targetLife && !targetLife->alive; }

 private:
  void ApplyAt(int loop, float t);
  void GotoChildren(double seqTime);

  int completedSteps_ = 0;
  int lastLoop_ = 0;
  double lastSeqTime_ = -1.0;
};

}  // namespace engine
