// The engine's seedable random source: xorshift128, rolled the way the original engine rolls.
#pragma once
#include <cstdint>

namespace engine {

class Random {
 public:
  // Integer in [min, max); min when max <= min.
  static int Range(int min, int max);
  // Float in [min, max], both ends included.
  static float Range(float min, float max);
  // Float in [0, 1].
  static float value();
  static void InitState(uint32_t seed);

  explicit Random(uint32_t seed = 0x5EED1234u) { Seed(seed); }
  void Seed(uint32_t seed);
  uint32_t Next();
  int RangeInt(int min, int max);
  float RangeFloat(float min, float max);
  float NextFloat01();

 private:
  uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

}  // namespace engine
