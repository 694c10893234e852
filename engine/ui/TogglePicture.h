// The pictures of the tick boxes UiBuilder::CreateToggle makes: the empty box and the tick drawn in it.
// None (the default) leaves them plain squares; the game sets its drawn pair at start.
#pragma once
#include <functional>

#include "engine/resources/Sprite.h"

namespace engine {

class TogglePicture {
 public:
  static void Set(SpritePtr box, SpritePtr tick);
  // Both pictures are looked up by their sources on the first Box() or Tick(), not at once.
  static void SetSources(std::function<SpritePtr()> box, std::function<SpritePtr()> tick);
  static SpritePtr Box();
  static SpritePtr Tick();
};

}  // namespace engine
