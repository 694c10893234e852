/*
 * Draws pseudo-random numbers from four words of state, with the static calls sharing the engine's
 * one generator.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

int Random::Range(int min, int max) { return Engine::Get().random().RangeInt(min, max); }
float Random::Range(float min, float max) { return Engine::Get().random().RangeFloat(min, max); }
float Random::value() { return Engine::Get().random().NextFloat01(); }
void Random::InitState(uint32_t seed) { Engine::Get().random().Seed(seed); }

void Random::Seed(uint32_t seed) {
  // The same spreading of one seed into four words as the Mersenne initialisation.
  x_ = seed;
  // The + 1 gives y_ = 1 for seed 0, so the state is never all zeros, which xorshift could not
  // leave.
  y_ = x_ * 1812433253u + 1u;
  z_ = y_ * 1812433253u + 1u;
  w_ = z_ * 1812433253u + 1u;
}

uint32_t Random::Next() {
  uint32_t t = x_ ^ (x_ << 11);
  x_ = y_;
  y_ = z_;
  z_ = w_;
  w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
  return w_;
}

int Random::RangeInt(int min, int max) {
  if (max <= min) return min;
  // Subtracting in 64 bits keeps a wide range from overflowing int. For [-2, 3) span is 5, the
  // remainder 0 to 4 and the result -2 to 2.
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(static_cast<int64_t>(min) + Next() % span);
}

float Random::NextFloat01() { return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f; }

float Random::RangeFloat(float min, float max) {
  float t = NextFloat01();
  return min + (max - min) * t;
}

}  // namespace engine
