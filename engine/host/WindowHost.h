// Runs the game in a resizable SDL window in real time; the portrait picture keeps 9:16, letterboxed.
#pragma once
#include <functional>
#include <memory>

#include "engine/host/HostConfig.h"

namespace engine {

class WindowHost {
 public:
  // Opens the window; ok() tells whether it could.
  explicit WindowHost(const HostConfig& config);
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  bool ok() const;
  // Feeds input, runs and draws frames at up to 60 a second until the window closes, the game quits
  // or keepGoing (when given) answers false. Answers the exit code: 0, or 1 without a window.
  int Run(std::function<bool()> keepGoing = {});
  // The draw calls the renderer made of the last frame drawn.
  long drawCallsLastFrame() const;
  // The main thread's CPU in the last frame's update, draw and present, in milliseconds.
  struct FrameSplit {
    double update = 0, draw = 0, present = 0;
  };
  FrameSplit lastFrameSplit() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
