// Carries work from other threads to the main thread, where it runs early in the next frame.
#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  // Safe from any thread.
  static void Post(std::function<void()> fn);

  void Push(std::function<void()> fn);
  // Runs everything posted so far; work posted meanwhile waits for the next drain.
  void Drain();
  size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
