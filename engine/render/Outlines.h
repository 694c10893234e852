// The outlines the painter fills (rounded boxes, ellipses) and the turn of a point about a pivot,
// counter-clockwise in y-up points.
#pragma once
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Outlines {
 public:
  static Vector2 Rotate(Vector2 p, Vector2 pivot, float cosA, float sinA);
  static std::vector<Vector2> RoundedBox(const Rect& r, float radius);
  static std::vector<Vector2> Ellipse(const Rect& r);
};

}  // namespace engine
