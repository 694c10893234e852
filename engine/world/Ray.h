// A half line in the world: where it starts and which way it goes (direction of unit length).
#pragma once
#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
  Vector3 origin{};
  Vector3 direction{0.0f, 0.0f, 1.0f};

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
