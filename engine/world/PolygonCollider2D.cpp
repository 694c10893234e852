/*
 * Maps each corner plus the collider's offset through the object's transform into a world outline,
 * in stored order.
 */
#include "engine/world/PolygonCollider2D.h"

#include "engine/core/Transform.h"

namespace engine {

Shape2D PolygonCollider2D::worldShape() const {
  const Transform* t = transform();
  Shape2D s;
  s.points.reserve(points.size());
  for (Vector2 p : points) s.points.push_back(t->TransformPoint(Vector3(offset + p)).xy());
  return s;
}

}  // namespace engine
