/*
 * Passes chained calls on to the TweenState that copies of a handle share, and returns the handle
 * so the chain can go on. Settings that shape the timeline or the end values take effect just
 * until the tween starts; ease, target and callbacks can change while it runs. Control calls set
 * flags or move the state, which fires the callbacks itself.
 */
#include "engine/anim/Tween.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (state_ && !state_->started) state_->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (state_ && !state_->started) {
    // 0 becomes 1 and a negative count becomes -1, so -5 loops forever and 3 stays 3.
    state_->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    state_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (state_) state_->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (state_) {
    state_->targetKey = static_cast<const void*>(target);
    state_->targetLife = target ? target->life() : nullptr;
  }
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (state_) state_->id = std::move(id);
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (state_) state_->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (state_ && !state_->started) state_->relative = relative;
  return *this;
}

Tween& Tween::From() {
  // makeFrom reads relative at once, so SetRelative must come before From. With the target at 2
  // and an end of 10 the tween runs from 10 to 2, or from 12 to 2 when relative.
  if (state_ && !state_->started && state_->makeFrom) state_->makeFrom();
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  if (state_) state_->onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (state_) state_->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (state_) state_->onStepComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (state_) state_->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  if (state_) state_->onKill = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (state_) state_->Kill(complete);
}

void Tween::Complete() {
  if (!state_ || state_->killed || state_->inSequence) return;
  // The extra reference keeps the state alive if a callback reassigns this handle.
  auto keep = state_;
  keep->Complete();
  if (keep->completed && keep->autoKill) keep->Kill(false);
}

void Tween::Pause() {
  if (state_ && !state_->killed) state_->playing = false;
}

void Tween::Play() {
  if (state_ && !state_->killed) state_->playing = true;
}

void Tween::TogglePause() {
  if (state_ && !state_->killed) state_->playing = !state_->playing;
}

void Tween::Restart() {
  if (!state_ || state_->killed) return;
  // A tween that had started stays started through Rewind, so its start value is not read again
  // and OnStart does not fire again.
  state_->Rewind();
  state_->playing = true;
}

void Tween::Rewind() {
  if (!state_ || state_->killed) return;
  state_->Rewind();
  state_->playing = false;
}

bool Tween::IsActive() const { return state_ && !state_->killed; }

bool Tween::IsPlaying() const { return IsActive() && state_->playing && !state_->completed; }

// Stays true after auto-kill, unlike IsActive.
bool Tween::IsComplete() const { return state_ && state_->completed; }

float Tween::Duration(bool includeLoops) const {
  if (!state_) return 0.0f;
  if (!includeLoops) return state_->duration;
  if (state_->loops < 0) return -1.0f;
  return state_->duration * static_cast<float>(std::max(state_->loops, 1));
}

}  // namespace engine
