// The "new" badge: shows or hides its own object and remembers the state it was given.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace game {

// Cloneable: list cells copied from a template keep their badge.
class NewIcon : public engine::Cloneable<NewIcon> {
 public:
  // A hidden red dot of that size on the button's upper right corner, moved by offset from it.
  static NewIcon* AddDot(engine::GameObject* button, float size, engine::Vector2 offset);

  // The state last given; it can differ from the object's visibility when something else toggles it.
  bool IsActive() const { return isActive; }
  void IsActive(bool value);

  bool isActive = false;
};

}  // namespace game
