// An axis-aligned 3D box that rays hit and that receives pointer events for its object.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class BoxCollider : public Cloneable<BoxCollider> {
 public:

  Vector3 center{};                  // in the object's space
  Vector3 size{1.0f, 1.0f, 1.0f};    // in the object's space
  bool isTrigger = false;

  // The box in the world: the object's rotation is not applied, as the game's boxes stay upright.
  Vector3 worldCenter() const;
  Vector3 worldSize() const;
  // Distance along the ray to where it enters the box; false when it misses or starts inside.
  bool IntersectRay(Vector3 origin, Vector3 direction, float& distance) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
