// A flat circle collider; its radius grows with the larger of its object's x and y scale.
#pragma once
#include "engine/world/Collider2D.h"

namespace engine {

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
 public:
  float radius = 0.5f;  // in the object's space
  Shape2D worldShape() const override;
};

}  // namespace engine
