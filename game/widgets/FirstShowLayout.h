// Lays a screen's contents out when the screen first shows, so a start that never opens it skips them.
#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace game {

// Put it on the screen's object, made hidden, before the screen's own component: the contents then stand
// before that component wakes, and wake after it, as they did when they were laid out at start.
class FirstShowLayout : public engine::Cloneable<FirstShowLayout> {
 public:
  // The contents' layout, run once, on the object's first showing; never when it is never shown.
  std::function<void()> layout;

  void Awake() override;
  // Whether the contents stand yet.
  bool LaidOut() const { return !layout; }
  // Lays the contents out now when they are not yet, the screen still hidden (for a caller that reaches
  // into the screen before it shows).
  void LayOut();
};

}  // namespace game
