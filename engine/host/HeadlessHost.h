// Runs the game without a window: fixed-length frames as fast as they go, pictures only when asked.
#pragma once
#include <string>
#include <vector>

#include "engine/host/HostConfig.h"

namespace engine {

// The cost of the frames run so far, in milliseconds of wall time per Engine::Frame call.
struct FrameTimings {
  int count = 0;
  double mean = 0.0;
  double p95 = 0.0;
  double max = 0.0;
};

class HeadlessHost {
 public:
  explicit HeadlessHost(const HostConfig& config);

  // Runs up to frames frames of config.frameTime each, writing any screenshot the game asked for;
  // stops early once the game asked to quit. Answers the frames run.
  int Step(int frames = 1);
  // Draws the current frame and writes it as a PNG.
  bool Screenshot(const std::string& path, int width = 1080, int height = 1920);
  bool quitRequested() const;

  FrameTimings timings() const;
  void ResetTimings() { frameMs_.clear(); }
  const HostConfig& config() const { return config_; }

 private:
  HostConfig config_;
  std::vector<double> frameMs_;
};

}  // namespace engine
