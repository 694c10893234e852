// Sends pointer events to the objects whose colliders are under the pointer, seen through the main camera.
#pragma once
#include "engine/core/Object.h"

namespace engine {

class GameObject;

// Press, drag, release, click and hover reach colliders whether or not a widget covers them; the game
// asks the event system itself when that matters.
class MouseEvents {
 public:
  static constexpr int kHookOrder = 20;
  MouseEvents();
  ~MouseEvents();
  MouseEvents(const MouseEvents&) = delete;
  MouseEvents& operator=(const MouseEvents&) = delete;

  // One frame of pointer events; the engine's input phase calls it.
  void Run();

 private:
  // 3D colliders and 2D colliders are followed apart, as the original engine does.
  struct Channel {
    Ref<GameObject> pressed;
    Ref<GameObject> hovered;
  };
  void Send(Channel& channel, GameObject* hit, bool down, bool held);

  Channel boxes_;
  Channel flats_;
  int hook_ = 0;
};

}  // namespace engine
