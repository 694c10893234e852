/*
 * Answers the static getters from the Time held by the engine. The clocks move in BeginFrame
 * alone, so they stand still between two calls of it.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

float Time::deltaTime() { return Engine::Get().time().deltaTime_; }
float Time::unscaledDeltaTime() { return Engine::Get().time().unscaledDeltaTime_; }
float Time::fixedDeltaTime() { return Engine::Get().time().fixedDeltaTime_; }
float Time::timeScale() { return Engine::Get().time().timeScale_; }
// Counts from the next BeginFrame; the deltaTime_ already worked out stays as it is.
void Time::setTimeScale(float scale) { Engine::Get().time().timeScale_ = std::max(0.0f, scale); }
int64_t Time::frameCount() { return Engine::Get().time().frameCount_; }
double Time::time() { return Engine::Get().time().time_; }
double Time::unscaledTime() { return Engine::Get().time().unscaledTime_; }
double Time::realtimeSinceStartup() { return Engine::Get().time().realtime_; }
void Time::setMaximumDeltaTime(float seconds) { Engine::Get().time().maximumDeltaTime_ = seconds; }

// With a raw 0.5 s, a maximum of 1/3 and a scale of 0.5, realtime_ gains 0.5, unscaledTime_ 0.333,
// and time_ and fixedAccumulator_ 0.167.
void Time::BeginFrame(float rawDelta) {
  ++frameCount_;
  realtime_ += rawDelta;
  // A long stall (a debugger, a slow load) counts as at most the maximum step, as the original engine did.
  float capped = std::min(rawDelta, maximumDeltaTime_);
  unscaledDeltaTime_ = capped;
  unscaledTime_ += capped;
  deltaTime_ = capped * timeScale_;
  time_ += deltaTime_;
  fixedAccumulator_ += deltaTime_;
}

}  // namespace engine
