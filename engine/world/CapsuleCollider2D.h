// A flat capsule collider: a box of the given size whose two short ends are half circles, standing
// up (vertical) or lying down (horizontal). When the size leaves no straight part it is a circle.
#pragma once
#include "engine/math/Vector2.h"
#include "engine/world/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Cloneable<CapsuleCollider2D, Collider2D> {
 public:
  Vector2 size{0.5f, 1.0f};  // in the object's space
  CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
  // The outline as a polygon, the half circles finely cut; the object's rotation and scale applied.
  Shape2D worldShape() const override;
};

}  // namespace engine
