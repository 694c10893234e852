// The words on a placeholder picture: its label set small inside the box, light on a dark fill and dark
// on a light one, shrunk until it fits.
#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/TextLayout.h"

namespace engine {

class PlaceholderText {
 public:
  TextLayoutResult text;
  TextStyle style;
  Vector2 origin;

  static PlaceholderText Fit(const std::string& label, const Rect& box, const Color& fill);
};

}  // namespace engine
