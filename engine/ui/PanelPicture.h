// The picture under the plain cards UiBuilder::CreatePanel makes: a light card drawn with nine-slice
// insets, so a panel's colour tints it and its corners stay round at any size. None leaves them boxes.
#pragma once
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Sprite.h"

namespace engine {

class PanelPicture {
 public:
  static void Set(SpritePtr sprite);
  // The picture is looked up by source on the first Get(), not at once.
  static void SetSource(std::function<SpritePtr()> source);
  static SpritePtr Get();
  // Whether a panel of this colour and size is a card: opaque or nearly, and neither a thin line nor the whole
  // screen (a see-through dim or a full backdrop stays a plain box, as it covers what lies below).
  static bool Suits(const Color& color, Vector2 size);
};

}  // namespace engine
