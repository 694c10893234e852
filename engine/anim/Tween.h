// A handle to a running tween: set it up by chaining, control it, ask after it. Copies share the tween;
// a default handle refers to none and ignores every call.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Easing.h"
#include "engine/anim/TweenState.h"

namespace engine {

class Object;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease);
  // Seconds to wait before the tween starts (and reads its start value).
  Tween& SetDelay(float seconds);
  // loops -1 repeats forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // True: runs on unscaled time, so it moves even while the time scale is 0.
  Tween& SetUpdate(bool unscaledTime);
  // Ties the tween to an object: Tweens::Kill(object) finds it, and it dies with the object.
  Tween& SetTarget(Object* target);
  Tween& SetId(std::string id);
  // Off: the finished tween stays (IsActive) and can be restarted.
  Tween& SetAutoKill(bool autoKill);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Jumps to the given end value now and runs back to where the target was.
  Tween& From();
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  // After every finished loop.
  Tween& OnStepComplete(std::function<void()> fn);
  // Once, after the final value is applied.
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // Stops the tween for good; with complete, jumps to the end first (firing OnComplete).
  void Kill(bool complete = false);
  // Jumps to the end value.
  void Complete();
  void Pause();
  void Play();
  void TogglePause();
  // Back to the start value and plays again, delay included.
  void Restart();
  // Back to the start value, paused.
  void Rewind();

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Length of one loop (or of all loops, without the delay).
  float Duration(bool includeLoops = true) const;

  bool valid() const { return state_ != nullptr; }
  explicit operator bool() const { return IsActive(); }
  const std::shared_ptr<TweenState>& state() const { return state_; }

 protected:
  std::shared_ptr<TweenState> state_;
};

}  // namespace engine
