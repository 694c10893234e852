// Ray casts against the 3D box colliders of the scene; also the engine service that lists them.
#pragma once
#include <limits>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/world/Ray.h"

namespace engine {

class BoxCollider;
class GameObject;
class Transform;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vector3 point{};
  float distance = 0.0f;
  Transform* transform = nullptr;
  GameObject* gameObject = nullptr;
};

class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  // Every layer but "Ignore Raycast", as the original engine casts by default.
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest enabled collider of an active object along the ray within maxDistance.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers);
  // Every collider the ray hits, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers);

  // Colliders add themselves while enabled.
  void Register(BoxCollider* collider);
  void Unregister(BoxCollider* collider);

 private:
  std::vector<RaycastHit> CastAll(const Ray& ray, float maxDistance, int layerMask) const;
  std::vector<BoxCollider*> colliders_;
};

}  // namespace engine
