// A texture by name on a canvas, showing the uvRect part of it (render captures, photos); with a
// sprite, that part of the sprite's picture, repeated across where the part runs past its edge.
#pragma once
#include <string>

#include "engine/math/Rect.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Cloneable<RawImage, Graphic> {
 public:
  std::string texture;
  Rect uvRect{0, 0, 1, 1};
  SpritePtr sprite;

  void OnDraw(Painter& painter) override;
};

}  // namespace engine
