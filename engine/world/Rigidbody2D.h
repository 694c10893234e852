// A flat body the fixed step moves: dynamic bodies fall and keep their velocity, kinematic ones only
// follow their velocity or MovePosition. Contacts between solid bodies are not resolved; triggers are.
#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Cloneable<Rigidbody2D> {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  Vector2 velocity{};
  float gravityScale = 1.0f;
  // A body that is not simulated neither moves nor touches anything.
  bool simulated = true;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void setIsKinematic(bool value) { bodyType = value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
  Vector2 position() const;
  // Moves the body to the point in the next fixed step.
  void MovePosition(Vector2 target) { moveTarget_ = target; }
  // One fixed step of motion; the physics service calls it.
  void Step(float dt, Vector2 gravity);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<Vector2> moveTarget_;
};

}  // namespace engine
