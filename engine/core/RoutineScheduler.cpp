/*
 * Runs coroutines across frames by keeping a list of entries, each owning one coroutine frame.
 * Start runs a routine at once up to its first wait; Step then has Arm turn that wait into a
 * target, and the Resume passes step it again when Ready agrees. Ending or stopping a routine only
 * sets its finished flag. Sweep removes flagged entries and destroys their frames, and outside
 * Clear it is the one place that does so. It runs only while depth_ is zero, so no frame is
 * destroyed while a pass or a step is still using it.
 */
#include "engine/core/RoutineScheduler.h"

#include <exception>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

WaitRequest WaitOperation(std::shared_ptr<AsyncOperation> op) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Operation;
  w.operation = std::move(op);
  return {std::move(w)};
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  RoutineScheduler& s = Engine::Get().routines();
  // The child takes the parent's owner, so StopAll on that owner ends both.
  RoutineHandle h = s.Start(parent.promise().owner, std::move(child), {});
  if (!s.IsRunning(h.id)) return false;  // the child ended at once: go straight on
  RoutineWait w;
  // The parent polls for the child's end through Ready; nothing in the child resumes it directly.
  w.kind = RoutineWait::Kind::Child;
  w.child = h.id;
  parent.promise().wait = std::move(w);
  return true;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  for (auto& e : entries_) {
    if (e.handle) e.handle.destroy();
    e.handle = nullptr;
  }
  entries_.clear();
}

// The id comes back even when the routine has already ended; IsRunning then answers false, whether
// or not the entry has been swept. An empty routine gives a handle with id 0.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  h.promise().owner = owner;
  Entry e;
  e.id = nextId_++;
  e.handle = h;
  e.owner = owner;
  e.ownerRef = owner;
  e.name = std::move(name);
  uint64_t id = e.id;
  entries_.push_back(std::move(e));
  // Index, not reference: the routine may start others and grow the list.
  size_t index = entries_.size() - 1;
  ++depth_;
  // Step works on a copy because the list may reallocate under it. The copy shares the coroutine
  // frame, and with it the promise and its wait, so only the finished flag has to be written back.
  Entry copy = entries_[index];
  bool alive = Step(copy);
  --depth_;
  if (Entry* stored = FindEntry(id)) {
    // The stored flag is merged, not overwritten, because the routine may have stopped itself
    // while it ran.
    stored->finished = stored->finished || copy.finished || !alive;
  }
  if (depth_ == 0) Sweep();
  return {id};
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id) {
  for (auto& e : entries_) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
  for (const auto& e : entries_) {
    if (e.id == id) return !e.finished;
  }
  return false;
}

size_t RoutineScheduler::count() const {
  size_t n = 0;
  for (const auto& e : entries_) n += e.finished ? 0 : 1;
  return n;
}

void RoutineScheduler::Stop(uint64_t id) {
  // A routine may stop itself: it runs on to its next suspension, and its frame is destroyed once
  // depth_ is back to zero.
  if (Entry* e = FindEntry(id)) e->finished = true;
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopByName(const Component* owner, const std::string& name) {
  for (auto& e : entries_) {
    if (e.owner == owner && e.name == name) e.finished = true;
  }
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
  // Every component that goes inactive asks, most with no routine: the list is swept only when one stopped.
  bool stopped = false;
  for (auto& e : entries_) {
    if (e.owner == owner && !e.finished) e.finished = stopped = true;
  }
  if (stopped && depth_ == 0) Sweep();
}

bool RoutineScheduler::Step(Entry& e) {
  Routine::Handle h = e.handle;
  // Clears the previous wait, so a suspension that sets none reads as Kind::None in Arm.
  h.promise().wait = RoutineWait{};
  h.resume();
  // The promise catches what the body throws, so resume returns normally and the error is found
  // here. The final suspend keeps the frame alive, so the promise can still be read after the body
  // has ended.
  if (h.promise().error) {
    std::string what = "unknown error";
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& ex) {
      what = ex.what();
    } catch (...) {
    }
    std::string owner = e.ownerRef ? e.ownerRef->name() : std::string("?");
    Log::Error("Engine: routine " + (e.name.empty() ? std::string("(unnamed)") : e.name) + " failed on '" +
               owner + "': " + what);
    e.finished = true;
    return false;
  }
  if (h.done()) {
    e.finished = true;
    return false;
  }
  Arm(e);
  return true;
}

// Relative waits become absolute targets: three frames asked for in frame 10 give targetFrame 13,
// and 0.5 seconds at time 10.0 give targetTime 10.5.
void RoutineScheduler::Arm(Entry& e) {
  RoutineWait& w = e.handle.promise().wait;
  const Time& t = Engine::Get().time();
  w.suspendFrame = t.frameCount_;
  switch (w.kind) {
    case RoutineWait::Kind::Frames:
      w.targetFrame = t.frameCount_ + w.frames;
      break;
    case RoutineWait::Kind::Seconds:
      w.targetTime = t.time_ + w.seconds;
      break;
    case RoutineWait::Kind::Realtime:
      w.targetTime = t.realtime_ + w.seconds;
      break;
    case RoutineWait::Kind::None:
      // A bare co_await of nothing: treat as one frame.
      w.kind = RoutineWait::Kind::Frames;
      w.targetFrame = t.frameCount_ + 1;
      break;
    default:
      break;
  }
}

bool RoutineScheduler::Ready(const Entry& e, RoutineWait::Kind phase) const {
  const RoutineWait& w = e.handle.promise().wait;
  const Time& t = Engine::Get().time();
  using K = RoutineWait::Kind;
  // These two phases are tested before the frame check, so a routine that asks for the end of the
  // frame can still resume in that same frame.
  if (phase == K::EndOfFrame) return w.kind == K::EndOfFrame;
  if (phase == K::FixedStep) return w.kind == K::FixedStep;
  if (t.frameCount_ <= w.suspendFrame) return false;  // never in the frame that suspended it
  switch (w.kind) {
    case K::Frames:
      return t.frameCount_ >= w.targetFrame;
    case K::Seconds:
      return t.time_ >= w.targetTime;
    case K::Realtime:
      return t.realtime_ >= w.targetTime;
    case K::Until:
      // A missing predicate counts as satisfied, so the routine is not left waiting forever.
      return !w.predicate || w.predicate();
    case K::While:
      return !w.predicate || !w.predicate();
    case K::Child:
      return !IsRunning(w.child);
    case K::Operation:
      return !w.operation || w.operation->isDone();
    default:
      return false;
  }
}

void RoutineScheduler::Resume(RoutineWait::Kind phase) {
  ++depth_;
  // Routines started during this pass wait for the next one.
  size_t n = entries_.size();
  // Indexes below n stay valid throughout: the list can grow during the pass, but the raised
  // depth_ holds back Sweep.
  for (size_t i = 0; i < n; ++i) {
    if (entries_[i].finished) continue;
    // The owner is gone, so the routine is ended without running any more of its code.
    if (!entries_[i].ownerRef) {
      entries_[i].finished = true;
      continue;
    }
    bool ready = false;
    // Predicates are user code and may throw; the failure ends this one routine and the pass goes
    // on.
    try {
      ready = Ready(entries_[i], phase);
    } catch (const std::exception& ex) {
      Log::Error(std::string("Engine: routine condition failed: ") + ex.what());
      entries_[i].finished = true;
      continue;
    }
    if (!ready) continue;
    Entry copy = entries_[i];
    uint64_t id = copy.id;
    bool alive = Step(copy);
    // Looked up again by id, since the step may have moved the entries. The flag is only ever set
    // here, so a stop made during the step survives.
    if (Entry* stored = FindEntry(id); stored && !alive) stored->finished = true;
  }
  --depth_;
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::ResumeNormal() { Resume(RoutineWait::Kind::Frames); }
void RoutineScheduler::ResumeFixed() { Resume(RoutineWait::Kind::FixedStep); }
void RoutineScheduler::ResumeEndOfFrame() { Resume(RoutineWait::Kind::EndOfFrame); }

// Survivors keep their order, so routines go on resuming in the order they were started.
void RoutineScheduler::Sweep() {
  std::vector<Entry> keep;
  keep.reserve(entries_.size());
  std::vector<Routine::Handle> dead;
  for (auto& e : entries_) {
    if (e.finished) {
      dead.push_back(e.handle);
    } else {
      keep.push_back(std::move(e));
    }
  }
  entries_ = std::move(keep);
  // Destroying a frame can run destructors that stop other routines: do it after the list is settled.
  for (auto h : dead) {
    if (h) h.destroy();
  }
}

}  // namespace engine
