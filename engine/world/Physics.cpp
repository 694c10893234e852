/*
 * Lists the 3D box colliders and casts rays at them. Both public casts go through CastAll on the
 * engine's service, which gathers the hits and sorts them by distance, so Raycast just takes the
 * first.
 */
#include "engine/world/Physics.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/world/BoxCollider.h"

namespace engine {

void Physics::Register(BoxCollider* collider) {
  if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) colliders_.push_back(collider);
}

void Physics::Unregister(BoxCollider* collider) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), collider), colliders_.end());
}

std::vector<RaycastHit> Physics::CastAll(const Ray& ray, float maxDistance, int layerMask) const {
  std::vector<RaycastHit> hits;
  float length = ray.direction.magnitude();
  if (length <= 0.0f) return hits;
  // Unit length makes d a world distance that can be held against maxDistance; a zero direction
  // has already returned, as it cannot be divided.
  Vector3 dir = ray.direction / length;
  for (BoxCollider* c : colliders_) {
    GameObject* go = c->gameObject();
    if (!c->isActiveAndEnabled() || go->destroyPending()) continue;
    // Each layer is one bit of the mask: the default mask has bit 2 clear, so objects on layer 2
    // are skipped.
    if ((layerMask & (1 << go->layer())) == 0) continue;
    float d = 0.0f;
    if (!c->IntersectRay(ray.origin, dir, d) || d > maxDistance) continue;
    hits.push_back({c, ray.origin + dir * d, d, go->transform(), go});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits = Engine::Get().Service<Physics>().CastAll(ray, maxDistance, layerMask);
  // On a miss the caller's hit is left as it was.
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  return Engine::Get().Service<Physics>().CastAll(ray, maxDistance, layerMask);
}

}  // namespace engine
