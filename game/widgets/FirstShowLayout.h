// Lays a screen's contents out when the screen first shows, so a start that never opens it skips them.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// Put it on the screen's object, made hidden, before the screen's own component: the contents then stand
// before that component wakes, and wake after it, as they did when they were laid out at start.
class FirstShowLayout : public engine::Cloneable<FirstShowLayout> {
 public:
  // The contents' layout, run once, on the object's first showing; never when it is never shown.
  std::function<void()> layout;

  // The layout as layout(screen), the screen's own component, skipped when the screen is gone by then.
  template <class Screen>
  void LayOutWith(Screen* screen, void (*layOut)(Screen*)) {
    layout = [screen = engine::Ref<Screen>(screen), layOut] {
      if (screen) layOut(screen.get());
    };
  }

  void Awake() override;
  // Whether the contents stand yet.
  bool LaidOut() const { return !layout; }
  // Lays the contents out now when they are not yet, the screen still hidden (for a caller that reaches
  // into the screen before it shows).
  void LayOut();
};

}  // namespace game
