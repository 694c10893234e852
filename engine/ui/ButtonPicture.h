// The picture under the plain buttons UiBuilder makes: light, so a button's colour tints it. None (the
// default) leaves them white boxes; the game sets its drawn button body at start.
#pragma once
#include "engine/resources/Sprite.h"

namespace engine {

class ButtonPicture {
 public:
  static void Set(SpritePtr sprite);
  static SpritePtr Get();
};

}  // namespace engine
