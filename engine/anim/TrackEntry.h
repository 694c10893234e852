// One animation playing (or queued) on a track of an AnimationState, with its own events.
#pragma once
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"

namespace engine {

class TrackEntry {
 public:
  TrackEntry(const AnimationData* animation, int trackIndex, bool loop)
      : loop(loop), animation_(animation), trackIndex_(trackIndex) {}

  const AnimationData* animation() const { return animation_; }
  const std::string& animationName() const { return animation_->name; }
  int trackIndex() const { return trackIndex_; }
  // Seconds of one pass of the animation.
  float duration() const { return animation_->duration; }

  bool loop;
  float timeScale = 1.0f;
  // Queued: seconds of the previous entry's track time after which this one starts. Current: seconds
  // still to wait before it plays.
  float delay = 0.0f;
  float mixDuration = 0.0f;  // kept for callers; entries switch at once
  // Seconds since the entry started, loops included.
  float trackTime = 0.0f;

  // Where in the animation the entry is: wrapped for a loop, held at the end otherwise.
  float animationTime() const;
  // At least one full pass played.
  bool IsComplete() const { return trackTime >= duration(); }

  // This entry's own events; the state's events of the same name follow them.
  engine::Event<TrackEntry*> Start;
  engine::Event<TrackEntry*> Complete;  // at the end of every loop
  engine::Event<TrackEntry*> End;       // replaced, cleared or the state dropped it
  engine::Event<TrackEntry*, const SkeletonEvent&> Event;

 private:
  friend class AnimationState;
  const AnimationData* animation_;
  int trackIndex_;
  bool fresh_ = true;  // events at time 0 are still due
  bool ended_ = false;
};

}  // namespace engine
