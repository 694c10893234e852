/*
 * Lays child tweens, gaps and callbacks out on one time line, each stored with its start in
 * seconds. The state keeps two marks: duration, the end of the line, where Append places, and
 * lastPlacedAt, where Join places. Building is allowed only until the sequence starts; after that
 * these calls change nothing.
 */
#include "engine/anim/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

bool Sequence::Adopt(const Tween& tween) {
  // A sequence that is empty, started or killed refuses without logging; only an unfit child is
  // logged.
  if (!state_ || state_->started || state_->killed) return false;
  const auto& child = tween.state();
  if (!child || child->killed || child->started || child->inSequence || child == state_) {
    Log::Warning("Tweens: a tween that has started, died or joined a sequence cannot be added to one");
    return false;
  }
  child->inSequence = true;
  child->playing = true;
  return true;
}

void Sequence::Place(const Tween& tween, double at) {
  const auto& child = tween.state();
  state_->children.push_back({child, at});
  state_->lastPlacedAt = at;
  // The end only moves outwards: a child of span 2 placed at 1 leaves a 5 second sequence at 5.
  state_->duration = std::max(state_->duration, static_cast<float>(at + child->spanInSequence()));
}

Sequence& Sequence::Append(const Tween& tween) {
  if (Adopt(tween)) Place(tween, state_->duration);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (Adopt(tween)) Place(tween, state_->lastPlacedAt);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (Adopt(tween)) Place(tween, std::max(0.0f, atSeconds));
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  // Adopting comes first so that a refused tween does not shift the others.
  if (!Adopt(tween)) return *this;
  const double span = tween.state()->spanInSequence();
  PrependInterval(static_cast<float>(span));
  // Place also sets lastPlacedAt to 0, so a Join after this starts at the beginning.
  Place(tween, 0.0);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (state_ && !state_->started) {
    // A Join after an interval starts together with the gap, not after it.
    state_->lastPlacedAt = state_->duration;
    state_->duration += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (!state_ || state_->started) return *this;
  const double shift = std::max(0.0f, seconds);
  for (auto& placed : state_->children) placed.at += shift;
  for (auto& cb : state_->callbacks) cb.at += shift;
  state_->lastPlacedAt += shift;
  state_->duration += static_cast<float>(shift);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  return InsertCallback(state_ ? state_->duration : 0.0f, std::move(fn));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  if (!state_ || state_->started) return *this;
  const double at = std::max(0.0f, atSeconds);
  state_->callbacks.push_back({std::move(fn), at});
  // Callbacks move the mark too, so a Join after one starts at the callback's time.
  state_->lastPlacedAt = at;
  state_->duration = std::max(state_->duration, static_cast<float>(at));
  return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> fn) { return InsertCallback(0.0f, std::move(fn)); }

}  // namespace engine
