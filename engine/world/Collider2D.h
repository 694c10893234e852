// Base of the flat colliders: point tests, trigger contacts and (through the camera) pointer events.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Rigidbody2D;

// A collider's outline in the world: a polygon (any simple outline) or a circle.
struct Shape2D {
  enum class Kind { Polygon, Circle } kind = Kind::Polygon;
  std::vector<Vector2> points;  // polygon corners in order
  Vector2 center{};             // circle
  float radius = 0.0f;          // circle

  bool Contains(Vector2 p) const;
  bool Overlaps(const Shape2D& other) const;
  Rect bounds() const;
};

class Collider2D : public Component {
 public:
  Vector2 offset{};   // in the object's space
  bool isTrigger = false;

  // The outline in the world: the object's position, rotation and scale applied.
  virtual Shape2D worldShape() const = 0;
  bool OverlapPoint(Vector2 worldPoint) const { return worldShape().Contains(worldPoint); }
  bool IsTouching(const Collider2D& other) const { return worldShape().Overlaps(other.worldShape()); }
  Rect bounds() const { return worldShape().bounds(); }
  // The body that moves this collider: on its object or a parent.
  Rigidbody2D* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
