/*
 * Plays skeleton animations on numbered tracks, each with a current entry and a queue of entries
 * to follow it. Update moves the time on, fires the events and completions it crosses and hands
 * over to queued entries; Apply then writes the pose for those times into a skeleton, track by
 * track, so a later track overwrites what an earlier one set. Handlers may call back into the
 * state while Update runs, so the track is checked again after they fire. Ended entries stay in
 * retired_ until the next Update, which keeps pointers to them valid for a handler.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Interpolates between the keys around time and holds the first or last key outside them. The keys
// must be in time order and not empty, which the callers check. Keys of x 0 at time 0 and x 10 at
// time 2 give 2.5 at time 0.5.
BoneTimeline::Key Sample(const std::vector<BoneTimeline::Key>& keys, float time) {
  if (time <= keys.front().time) return keys.front();
  if (time >= keys.back().time) return keys.back();
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time <= keys[i].time) {
      const auto& a = keys[i - 1];
      const auto& b = keys[i];
      const float span = b.time - a.time;
      const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
      return {time, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
  }
  return keys.back();
}

// The same rule as Sample, for colours.
Color SampleColor(const std::vector<SlotTimeline::ColorKey>& keys, float time) {
  if (time <= keys.front().time) return keys.front().color;
  if (time >= keys.back().time) return keys.back().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
      return Color::Lerp(keys[i - 1].color, keys[i].color, t);
    }
  }
  return keys.back().color;
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  empty_.name = "<empty>";
}

AnimationState::~AnimationState() = default;

// Adds tracks up to the number asked for and takes a negative number as track 0, whereas
// GetCurrent and ClearTrack find no track there.
AnimationState::Track& AnimationState::TrackAt(int track) {
  if (track < 0) track = 0;
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
  return tracks_[static_cast<size_t>(track)];
}

const AnimationData* AnimationState::Find(std::string_view name) const {
  const AnimationData* a = data_->FindAnimation(name);
  if (!a) Log::Warning("Skeleton: " + data_->name() + " has no animation " + std::string(name));
  return a;
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(const AnimationData* animation, int track, bool loop) {
  return std::make_shared<TrackEntry>(animation, track, loop);
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
  if (entry->ended_) return;
  // Marked before the handlers run, so a handler that ends the same entry again does nothing and
  // End fires once for each entry.
  entry->ended_ = true;
  retired_.push_back(entry);
  entry->End.Invoke(entry.get());
  End.Invoke(entry.get());
}

// The new entry is in place before the old one ends, so an End handler already sees it as current.
// The old entry's End comes before the new one's Start.
void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry) {
  std::shared_ptr<TrackEntry> old = TrackAt(track).current;
  TrackAt(track).current = entry;
  if (old) EndEntry(old);
  // An End handler may have put something else on the track; then this entry never plays.
  if (TrackAt(track).current != entry) {
    // Does nothing if the handler's own change has already ended this entry.
    EndEntry(entry);
    return;
  }
  entry->Start.Invoke(entry.get());
  Start.Invoke(entry.get());
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
  const AnimationData* animation = Find(animationName);
  // An unknown name returns before anything changes, so the track plays on with its queue.
  if (!animation) return nullptr;
  TrackAt(track).queue.clear();
  auto entry = MakeEntry(animation, track, loop);
  SetCurrent(track, entry);
  return entry.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animationName, bool loop, float delay) {
  const AnimationData* animation = Find(animationName);
  if (!animation) return nullptr;
  Track& t = TrackAt(track);
  auto entry = MakeEntry(animation, track, loop);
  std::shared_ptr<TrackEntry> last = !t.queue.empty() ? t.queue.back() : t.current;
  // With nothing to follow, the entry becomes current and its Start fires at once. Update counts
  // the delay down before its time moves, and Apply leaves it out until then.
  if (!last) {
    entry->delay = std::max(0.0f, delay);
    SetCurrent(track, entry);
    return entry.get();
  }
  // A delay of zero or less counts from the end of the entry before: for a loop, the end of the
  // round it is in. With length 2, time 5 and delay -0.5, that round ends at 2 * (1 + 2) = 6 and
  // the switch comes at 5.5. An entry still queued counts from time 0.
  if (delay <= 0.0f) {
    const float d = last->duration();
    const float lastTime = last == t.current ? last->trackTime : 0.0f;
    if (d > 0.0f) {
      delay += last->loop ? d * (1.0f + std::floor(lastTime / d)) : std::max(d, lastTime);
    } else {
      delay = lastTime;
    }
  }
  entry->delay = std::max(0.0f, delay);
  t.queue.push_back(entry);
  return entry.get();
}

// Replaces whatever plays with the empty animation; the next Apply sees the change and puts what
// the old one keyed back to the setup pose.
TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  TrackAt(track).queue.clear();
  auto entry = MakeEntry(&empty_, track, false);
  entry->mixDuration = mixDuration;
  SetCurrent(track, entry);
  return entry.get();
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
  Track& t = TrackAt(track);
  std::shared_ptr<TrackEntry> last = !t.queue.empty() ? t.queue.back() : t.current;
  if (!last) return SetEmptyAnimation(track, mixDuration);
  auto entry = MakeEntry(&empty_, track, false);
  entry->mixDuration = mixDuration;
  if (delay <= 0.0f) {
    const float d = last->duration();
    const float lastTime = last == t.current ? last->trackTime : 0.0f;
    // The same timing as in AddAnimation: after a non-looping entry of length 2 at time 0.5, a
    // delay of 0 becomes 2.
    delay += d > 0.0f ? (last->loop ? d * (1.0f + std::floor(lastTime / d)) : std::max(d, lastTime)) : lastTime;
  }
  entry->delay = std::max(0.0f, delay);
  t.queue.push_back(entry);
  return entry.get();
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  tracks_[static_cast<size_t>(track)].queue.clear();
  // Taken off the track before End fires, so an entry the handler starts there stays. Queued
  // entries go without an End.
  std::shared_ptr<TrackEntry> current = std::move(tracks_[static_cast<size_t>(track)].current);
  tracks_[static_cast<size_t>(track)].current = nullptr;
  if (current) EndEntry(current);
}

void AnimationState::ClearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(track)].current.get();
}

// Fires what lies between two track times and answers whether the entry is still current. The
// first call includes from itself, so an event at time 0 fires; later calls leave it out, so a
// moment on the border of two steps fires once.
bool AnimationState::FireCrossed(int track, const std::shared_ptr<TrackEntry>& entry, float from, float to) {
  const bool fresh = entry->fresh_;
  entry->fresh_ = false;
  if (to < from || (to == from && !fresh)) return true;
  auto inRange = [&](double at) { return fresh ? (at >= from && at <= to) : (at > from && at <= to); };
  struct Due {
    double at;
    int order;  // animation events come before the loop's completion at the same moment
    const SkeletonEvent* event;
  };
  std::vector<Due> due;
  const AnimationData& anim = *entry->animation_;
  const double d = anim.duration;
  if (entry->loop && d > 0.0) {
    // Rounds the step touches. With length 2 and a step from 1.5 to 4.5, rounds 0 to 2 are tried:
    // completions fall at 2 and 4, and an event at 0.5 falls at 2.5 and 4.5.
    const long first = static_cast<long>(std::floor(from / d));
    const long last = static_cast<long>(std::floor(to / d));
    for (long k = std::max(0L, first); k <= last; ++k) {
      for (const auto& e : anim.events) {
        if (inRange(k * d + e.time)) due.push_back({k * d + e.time, 0, &e});
      }
      if (inRange((k + 1) * d)) due.push_back({(k + 1) * d, 1, nullptr});
    }
  } else {
    for (const auto& e : anim.events) {
      if (inRange(e.time)) due.push_back({e.time, 0, &e});
    }
    if (inRange(d)) due.push_back({d, 1, nullptr});
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
  auto stillCurrent = [&] { return GetCurrent(track) == entry.get(); };
  for (const auto& item : due) {
    // A handler may have put another entry on the track; the rest of this one's list is then
    // dropped.
    if (!stillCurrent()) return false;
    if (item.event) {
      entry->Event.Invoke(entry.get(), *item.event);
      Event.Invoke(entry.get(), *item.event);
    } else {
      entry->Complete.Invoke(entry.get());
      Complete.Invoke(entry.get());
    }
  }
  return stillCurrent();
}

void AnimationState::Update(float delta) {
  // Released even when the state is paused, so a pointer to an ended entry lasts only until the
  // next call.
  retired_.clear();
  delta *= timeScale;
  if (delta <= 0.0f) return;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    const int track = static_cast<int>(i);
    std::shared_ptr<TrackEntry> current = tracks_[i].current;
    if (!current) continue;
    float real = delta;
    if (current->delay > 0.0f) {
      current->delay -= real;
      if (current->delay > 0.0f) continue;
      // The part of the step beyond the delay: 0.1 left and a step of 0.25 leave 0.15 to play.
      real = -current->delay;
      current->delay = 0.0f;
    }
    // Hand over to queued entries that come due within this step, each taking the time left over.
    for (int guard = 0; guard < 64 && current; ++guard) {
      const float step = real * current->timeScale;
      const float from = current->trackTime;
      const float to = from + step;
      std::shared_ptr<TrackEntry> next = tracks_[i].queue.empty() ? nullptr : tracks_[i].queue.front();
      // For a queued entry, delay is a point on the current entry's track time, not a countdown.
      if (!next || to < next->delay) {
        current->trackTime = to;
        FireCrossed(track, current, from, to);
        break;
      }
      const float switchAt = std::max(from, next->delay);
      current->trackTime = switchAt;
      if (!FireCrossed(track, current, from, switchAt)) break;
      // Turns track time back into real time. At speed 2, going from 1 to a switch at 2 uses 0.5
      // of a 0.8 step and leaves 0.3 for the next entry. At speed 0 nothing is used.
      const float used = current->timeScale != 0.0f ? (switchAt - from) / current->timeScale : 0.0f;
      real = std::max(0.0f, real - used);
      // A handler may have changed the queue while this entry stayed current; the hand-over then
      // waits for a later Update.
      if (tracks_[i].queue.empty() || tracks_[i].queue.front() != next) break;
      tracks_[i].queue.pop_front();
      // Its moment has come; left as it was, the value would now act as a countdown and hold the
      // entry back.
      next->delay = 0.0f;
      SetCurrent(track, next);
      if (tracks_[i].current != next) break;
      current = next;
      if (real <= 0.0f) {
        // No time is left, but the new entry's events at time 0 still fire in this step.
        FireCrossed(track, current, 0.0f, 0.0f);
        break;
      }
    }
  }
}

void AnimationState::Apply(Skeleton& skeleton) {
  for (auto& t : tracks_) {
    const AnimationData* anim = (t.current && t.current->delay <= 0.0f) ? t.current->animation_ : nullptr;
    // Without this, bones and slots that only the old animation keyed would keep its last pose.
    if (t.applied && t.applied != anim) ResetKeyed(skeleton, *t.applied);
    t.applied = anim;
    if (anim) ApplyAnimation(skeleton, *anim, t.current->animationTime());
  }
}

void AnimationState::ResetKeyed(Skeleton& skeleton, const AnimationData& animation) {
  for (const auto& tl : animation.bones) {
    // The cast turns a negative index into a huge one, so this check skips it too.
    if (static_cast<size_t>(tl.bone) < skeleton.bones().size()) skeleton.bones()[static_cast<size_t>(tl.bone)]->SetToSetupPose();
  }
  for (const auto& tl : animation.slots) {
    if (static_cast<size_t>(tl.slot) >= skeleton.slots().size()) continue;
    Slot& slot = *skeleton.slots()[static_cast<size_t>(tl.slot)];
    if (!tl.colors.empty()) slot.color = slot.data().color;
    if (!tl.attachments.empty()) {
      const std::string& setup = slot.data().attachment;
      slot.SetAttachment(setup.empty() ? nullptr : skeleton.GetAttachment(slot.name(), setup), setup);
    }
  }
}

// Moves and turns add to the setup pose, and scales multiply it: setup x 10 with key 5 gives 15,
// and setup scale 2 with key 0.5 gives 1. Channels without keys are left as they are.
void AnimationState::ApplyAnimation(Skeleton& skeleton, const AnimationData& animation, float time) {
  for (const auto& tl : animation.bones) {
    if (static_cast<size_t>(tl.bone) >= skeleton.bones().size()) continue;
    Bone& bone = *skeleton.bones()[static_cast<size_t>(tl.bone)];
    const BoneData& setup = bone.data();
    if (!tl.translate.empty()) {
      const auto k = Sample(tl.translate, time);
      bone.x = setup.x + k.x;
      bone.y = setup.y + k.y;
    }
    if (!tl.rotate.empty()) bone.rotation = setup.rotation + Sample(tl.rotate, time).x;
    if (!tl.scale.empty()) {
      const auto k = Sample(tl.scale, time);
      bone.scaleX = setup.scaleX * k.x;
      bone.scaleY = setup.scaleY * k.y;
    }
  }
  for (const auto& tl : animation.slots) {
    if (static_cast<size_t>(tl.slot) >= skeleton.slots().size()) continue;
    Slot& slot = *skeleton.slots()[static_cast<size_t>(tl.slot)];
    if (!tl.colors.empty()) slot.color = SampleColor(tl.colors, time);
    if (!tl.attachments.empty()) {
      // Attachment keys hold from their time on; before the first key the setup attachment shows.
      std::string name = slot.data().attachment;
      // There is no early exit: the last key at or before time wins, which relies on the keys
      // being in time order.
      for (const auto& k : tl.attachments) {
        if (k.time <= time) name = k.name;
      }
      // Set only on a change, or when a named attachment is not there yet, so a steady one is not
      // looked up at each Apply.
      if (name != slot.attachmentName() || (!name.empty() && !slot.attachment())) {
        slot.SetAttachment(name.empty() ? nullptr : skeleton.GetAttachment(slot.name(), name), name);
      }
    }
  }
}

}  // namespace engine
