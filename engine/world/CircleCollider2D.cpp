/*
 * The outline stays a circle even under uneven scale: radius 0.5 with scale (2, -3) gives 0.5 * 3
 * = 1.5.
 */
#include "engine/world/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Shape2D CircleCollider2D::worldShape() const {
  const Transform* t = transform();
  Vector3 scale = t->lossyScale();
  Shape2D s;
  s.kind = Shape2D::Kind::Circle;
  s.center = t->TransformPoint(Vector3(offset)).xy();
  s.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return s;
}

}  // namespace engine
