/*
 * Gives an object a box that rays can hit, known to Physics while the collider is enabled. The box
 * is worked out from the transform's position and scale at each query, so it follows movement
 * without an update; rotation plays no part.
 */
#include "engine/world/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/world/MouseEvents.h"
#include "engine/world/Physics.h"

namespace engine {

Vector3 BoxCollider::worldCenter() const {
  const Transform* t = transform();
  return t->position() + Vector3::Scale(center, t->lossyScale());
}

Vector3 BoxCollider::worldSize() const {
  Vector3 s = Vector3::Scale(size, transform()->lossyScale());
  // A mirrored object has a negative scale, which would put lo above hi in IntersectRay.
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// Narrows the ray to the stretch inside all three pairs of faces. Entering x at 4 and y at 5 and
// leaving at 6 gives distance 5, counted in lengths of direction.
bool BoxCollider::IntersectRay(Vector3 origin, Vector3 direction, float& distance) const {
  Vector3 c = worldCenter();
  Vector3 h = worldSize() * 0.5f;
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float lo[3] = {c.x - h.x, c.y - h.y, c.z - h.z};
  const float hi[3] = {c.x + h.x, c.y + h.y, c.z + h.z};
  float tmin = -std::numeric_limits<float>::infinity();
  float tmax = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces cannot be divided by d; it misses unless it already runs
    // between them.
    if (d[i] == 0.0f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - o[i]) / d[i];
    float t2 = (hi[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  // A ray that starts inside a box does not hit it, as in the original engine.
  if (tmin < 0.0f) return false;
  distance = tmin;
  return true;
}

void BoxCollider::OnEnable() {
  Engine& engine = Engine::Get();
  engine.Service<Physics>().Register(this);
  engine.Service<MouseEvents>();  // the pointer starts reaching colliders once one exists
}

void BoxCollider::OnDisable() {
  if (Engine* engine = Engine::TryGet()) engine->Service<Physics>().Unregister(this);
}

}  // namespace engine
