/*
 * Queues callables under a mutex and runs them in posting order on whichever thread calls Drain.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> fn) { Engine::Get().mainQueue().Push(std::move(fn)); }

void MainThreadQueue::Push(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(fn));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(mutex_);
    // Swapping the batch out releases the lock before the calls run, so a call may itself post
    // without deadlocking.
    work.swap(queue_);
  }
  for (auto& fn : work) {
    try {
      fn();
    } catch (const std::exception& ex) {
      Log::Error(std::string("Engine: main-thread call failed: ") + ex.what());
    }
  }
}

size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine
