// The "new" badge: shows or hides its own object and remembers the state it was given.
#pragma once
#include "engine/core/Component.h"

namespace game {

// Cloneable: list cells copied from a template keep their badge.
class NewIcon : public engine::Cloneable<NewIcon> {
 public:
  // The state last given; it can differ from the object's visibility when something else toggles it.
  bool IsActive() const { return isActive; }
  void IsActive(bool value);

  bool isActive = false;
};

}  // namespace game
