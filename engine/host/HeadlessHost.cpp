/*
 * Runs engine frames back to back with a fixed time step and records what each one cost on the
 * wall clock. Step adds one duration per completed frame to a list, and timings summarises
 * whatever that list holds since the last reset. The frame length the game sees never depends on
 * how long a frame really took.
 */
#include "engine/host/HeadlessHost.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/Resources.h"

namespace engine {

HeadlessHost::HeadlessHost(const HostConfig& config) : config_(config) {
  if (!config_.resourcesDir.empty()) Resources::setResourcesDir(config_.resourcesDir);
  if (!config_.dataDir.empty()) Application::setPersistentDataPath(config_.dataDir);
}

int HeadlessHost::Step(int frames) {
  int ran = 0;
  for (int i = 0; i < frames; ++i) {
    if (Application::isQuitRequested()) break;
    auto start = std::chrono::steady_clock::now();
    Engine::Get().Frame(config_.frameTime);
    auto end = std::chrono::steady_clock::now();
    frameMs_.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    ++ran;
    // Taken after the clock stops, so writing a picture does not count towards the frame's cost.
    std::string request = Application::TakeScreenshotRequest();
    if (!request.empty()) engine::Screenshot::Capture(request);
  }
  return ran;
}

bool HeadlessHost::Screenshot(const std::string& path, int width, int height) {
  return engine::Screenshot::Capture(path, width, height);
}

bool HeadlessHost::quitRequested() const { return Application::isQuitRequested(); }

FrameTimings HeadlessHost::timings() const {
  FrameTimings t;
  t.count = static_cast<int>(frameMs_.size());
  if (frameMs_.empty()) return t;
  std::vector<double> sorted = frameMs_;
  std::sort(sorted.begin(), sorted.end());
  double sum = 0;
  for (double v : sorted) sum += v;
  t.mean = sum / static_cast<double>(sorted.size());
  // Nearest rank, counted from zero: 50 frames give ceil(47.5) - 1 = 47, the 48th smallest. The
  // early return above keeps an empty list from wrapping below zero here.
  size_t idx = static_cast<size_t>(std::ceil(0.95 * static_cast<double>(sorted.size()))) - 1;
  t.p95 = sorted[std::min(idx, sorted.size() - 1)];
  t.max = sorted.back();
  return t;
}

}  // namespace engine
