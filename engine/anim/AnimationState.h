// Plays a skeleton's animations on tracks: set, queue, clear, time scale, and the start, complete,
// end and animation events of each entry. Higher tracks are applied over lower ones.
#pragma once
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"

namespace engine {

class Skeleton;

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // Replaces what the track plays (its queue too). An unknown name logs and answers none.
  TrackEntry* SetAnimation(int track, std::string_view animationName, bool loop);
  // Queues after the last entry of the track. delay <= 0: starts when the last entry ends (a looping
  // one at the end of its current loop), moved earlier by -delay; delay > 0: that many seconds after
  // the last entry started. On an empty track it plays after delay.
  TrackEntry* AddAnimation(int track, std::string_view animationName, bool loop, float delay);
  // An animation of no keys, so the track shows the setup pose.
  TrackEntry* SetEmptyAnimation(int track, float mixDuration);
  TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
  // Ends the track's entry and drops its queue.
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntry* GetCurrent(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }
  bool HasAnimation(std::string_view name) const { return data_->HasAnimation(name); }
  const SkeletonData& data() const { return *data_; }

  // Advances every track; 0 freezes them.
  void Update(float delta);
  // Poses the skeleton with what the tracks play (over the setup pose for keyed bones).
  void Apply(Skeleton& skeleton);

  float timeScale = 1.0f;

  engine::Event<TrackEntry*> Start;
  engine::Event<TrackEntry*> Complete;
  engine::Event<TrackEntry*> End;
  engine::Event<TrackEntry*, const SkeletonEvent&> Event;

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
    const AnimationData* applied = nullptr;  // what Apply last posed, to undo its keys on a change
  };
  Track& TrackAt(int track);
  const AnimationData* Find(std::string_view name) const;
  std::shared_ptr<TrackEntry> MakeEntry(const AnimationData* animation, int track, bool loop);
  void SetCurrent(int track, std::shared_ptr<TrackEntry> entry);
  void EndEntry(const std::shared_ptr<TrackEntry>& entry);
  // Fires the events and loop completions an entry crossed between two track times; false when a
  // handler replaced the entry meanwhile.
  bool FireCrossed(int track, const std::shared_ptr<TrackEntry>& entry, float from, float to);
  static void ResetKeyed(Skeleton& skeleton, const AnimationData& animation);
  static void ApplyAnimation(Skeleton& skeleton, const AnimationData& animation, float time);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  // Entries that ended during this update, kept alive until the next one so handlers may still use them.
  std::vector<std::shared_ptr<TrackEntry>> retired_;
  AnimationData empty_;
};

}  // namespace engine
