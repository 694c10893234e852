// Point tests and ray picks against the flat colliders, the fixed-step motion of 2D bodies and the
// trigger contacts between them; also the engine service that lists colliders and bodies.
#pragma once
#include <limits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/world/Ray.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point{};
  float distance = 0.0f;
  Transform* transform = nullptr;
  GameObject* gameObject = nullptr;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // every layer but "Ignore Raycast"
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  Physics2D();
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // The first collider, in scene order, that holds the point; none when no collider does.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);
  // Every collider that holds the point, in scene order.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kDefaultRaycastLayers);
  // The nearest collider whose plane (its object's z) the ray crosses inside the outline.
  static RaycastHit2D GetRayIntersection(const Ray& ray, float maxDistance = kInfinity,
                                         int layerMask = kDefaultRaycastLayers);
  static Vector2 gravity();
  static void setGravity(Vector2 g);

  // One fixed step: moves the bodies, then sends trigger enter, stay and exit.
  void Step(float dt);

  // Colliders and bodies add themselves while enabled. A collider that goes away ends its contacts now.
  void Register(Collider2D* collider);
  void Unregister(Collider2D* collider);
  void Register(Rigidbody2D* body);
  void Unregister(Rigidbody2D* body);

 private:
  struct Contact {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    Ref<Collider2D> aLife;
    Ref<Collider2D> bLife;
  };
  std::vector<Collider2D*> Query(Vector2 point, int layerMask) const;
  std::vector<Contact> FindContacts() const;
  bool HasContact(const Collider2D* a, const Collider2D* b) const;

  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Contact> contacts_;
  Vector2 gravity_{0.0f, -9.81f};
  int hook_ = 0;
};

}  // namespace engine
