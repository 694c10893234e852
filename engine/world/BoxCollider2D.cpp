/*
 * Takes the four corners counter-clockwise around the offset and puts each through the object's
 * transform, so the outline follows its object.
 */
#include "engine/world/BoxCollider2D.h"

#include "engine/core/Transform.h"

namespace engine {

Shape2D BoxCollider2D::worldShape() const {
  const Transform* t = transform();
  Vector2 h = size * 0.5f;
  Shape2D s;
  for (Vector2 corner : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}}) {
    s.points.push_back(t->TransformPoint(Vector3(offset + corner)).xy());
  }
  return s;
}

}  // namespace engine
