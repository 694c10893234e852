// The engine's clocks: frame time, the global time scale, real time and the fixed step.
#pragma once
#include <cstdint>

namespace engine {

class Time {
 public:
  // Scaled seconds of the current frame.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  // The engine-wide scale; 0 freezes everything that runs on scaled time.
  static float timeScale();
  static void setTimeScale(float scale);
  static int64_t frameCount();
  // Scaled seconds since start.
  static double time();
  static double unscaledTime();
  // Real seconds since start, whatever the scale.
  static double realtimeSinceStartup();
  static void setMaximumDeltaTime(float seconds);

  // Starts a frame of the given real length.
  void BeginFrame(float rawDelta);

  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float fixedDeltaTime_ = 0.02f;
  float timeScale_ = 1.0f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  int64_t frameCount_ = 0;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double realtime_ = 0.0;
  double fixedAccumulator_ = 0.0;
};

}  // namespace engine
