/*
 * Moves a body each fixed step while it is registered with the physics service, from OnEnable to
 * OnDisable.
 */
#include "engine/world/Rigidbody2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/world/Physics2D.h"

namespace engine {

Vector2 Rigidbody2D::position() const { return transform()->position().xy(); }

void Rigidbody2D::Step(float dt, Vector2 gravity) {
  if (!simulated || bodyType == RigidbodyType2D::Static) {
    // Dropping the target keeps a body from jumping to an old point once it moves again.
    moveTarget_.reset();
    return;
  }
  Transform* t = transform();
  Vector3 p = t->position();
  // A target is used once and replaces gravity and velocity for this step; z stays.
  if (moveTarget_) {
    t->setPosition({moveTarget_->x, moveTarget_->y, p.z});
    moveTarget_.reset();
    return;
  }
  // Velocity changes before position, so from rest at -9.81 with dt 0.02 the first step already
  // drops about 0.0039 units.
  if (bodyType == RigidbodyType2D::Dynamic) velocity += gravity * (gravityScale * dt);
  if (velocity == Vector2::zero()) return;
  t->setPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
}

void Rigidbody2D::OnEnable() { Engine::Get().Service<Physics2D>().Register(this); }

void Rigidbody2D::OnDisable() {
  if (Engine* engine = Engine::TryGet()) engine->Service<Physics2D>().Unregister(this);
}

}  // namespace engine
