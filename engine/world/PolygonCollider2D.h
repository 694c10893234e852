// A flat collider of any simple outline (convex or not), given by its corners in order.
#pragma once
#include <vector>

#include "engine/world/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Cloneable<PolygonCollider2D, Collider2D> {
 public:
  // Corners in the object's space; a new collider is the unit square.
  std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  Shape2D worldShape() const override;
};

}  // namespace engine
