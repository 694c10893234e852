// A flat rectangle collider; turns and scales with its object.
#pragma once
#include "engine/world/Collider2D.h"

namespace engine {

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
 public:
  Vector2 size{1.0f, 1.0f};  // in the object's space
  Shape2D worldShape() const override;
};

}  // namespace engine
