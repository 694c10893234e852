// How a text is set: size, weight, colour, alignment, wrapping and outline.
#pragma once
#include <string>

#include "engine/math/Color.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

struct TextStyle {
  int fontSize = 36;
  bool bold = false;
  Color color = Color::black();
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;       // <color=#RRGGBB>, <size=N>, <b> are read as markup
  bool wrap = true;           // wrap at the box width
  float lineSpacing = 1.0f;
  bool outline = false;
  Color outlineColor = Color::black();
  float outlineWidth = 2.0f;
  std::string material;       // font material by name; outline and colour presets come from it
};

}  // namespace engine
