// A texture by name on a canvas, showing the uvRect part of it (render captures, photos).
#pragma once
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Cloneable<RawImage, Graphic> {
 public:
  std::string texture;
  Rect uvRect{0, 0, 1, 1};

  void OnDraw(Painter& painter) override;
};

}  // namespace engine
