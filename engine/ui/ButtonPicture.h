// The picture under the plain buttons UiBuilder makes: light, so a button's colour tints it. None (the
// default) leaves them white boxes; the game sets its drawn button body at start.
#pragma once
#include <functional>

#include "engine/resources/Sprite.h"

namespace engine {

class ButtonPicture {
 public:
  static void Set(SpritePtr sprite);
  // The picture is looked up by source on the first Get(), not at once.
  static void SetSource(std::function<SpritePtr()> source);
  static SpritePtr Get();
};

}  // namespace engine
