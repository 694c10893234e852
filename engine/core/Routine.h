// A routine: a C++20 coroutine run by the engine across frames, waiting frames, seconds or conditions.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;
class Component;

// What a suspended routine waits for; the scheduler turns the request into a target.
struct RoutineWait {
  enum class Kind { None, Frames, Seconds, Realtime, EndOfFrame, FixedStep, Until, While, Child, Operation };
  Kind kind = Kind::None;
  int frames = 0;
  double seconds = 0.0;
  std::function<bool()> predicate;
  std::shared_ptr<AsyncOperation> operation;
  uint64_t child = 0;
  // Filled in by the scheduler when the routine suspends.
  int64_t targetFrame = 0;
  double targetTime = 0.0;
  int64_t suspendFrame = 0;
};

// Identifies a running routine so it can be stopped.
struct RoutineHandle {
  uint64_t id = 0;
  bool valid() const { return id != 0; }
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Component* owner = nullptr;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle release() { return std::exchange(handle_, nullptr); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it as a child and resumes the caller when it ends.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  Handle handle_ = nullptr;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// Base of the wait requests below: stores the request in the suspended routine's promise.
struct WaitRequest {
  RoutineWait request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(request); }
  void await_resume() const noexcept {}
};

// Resumes after n frames (one: the next frame).
inline WaitRequest WaitFrames(int n = 1) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Frames;
  w.frames = n < 1 ? 1 : n;
  return {std::move(w)};
}
// Resumes once the given seconds of scaled game time have passed.
inline WaitRequest WaitSeconds(double s) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Seconds;
  w.seconds = s;
  return {std::move(w)};
}
// Resumes once the given real seconds have passed, whatever the time scale.
inline WaitRequest WaitRealtime(double s) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Realtime;
  w.seconds = s;
  return {std::move(w)};
}
// Resumes at the end of this frame, after every LateUpdate and delayed call.
inline WaitRequest WaitEndOfFrame() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::EndOfFrame;
  return {std::move(w)};
}
// Resumes after the next fixed step.
inline WaitRequest WaitFixedStep() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::FixedStep;
  return {std::move(w)};
}
// Resumes in the first frame in which the predicate holds (checked from the next frame on).
inline WaitRequest WaitUntil(std::function<bool()> pred) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Until;
  w.predicate = std::move(pred);
  return {std::move(w)};
}
inline WaitRequest WaitWhile(std::function<bool()> pred) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::While;
  w.predicate = std::move(pred);
  return {std::move(w)};
}
// Resumes when a scene load (or any other operation) is done.
WaitRequest WaitOperation(std::shared_ptr<AsyncOperation> op);

}  // namespace engine
