// One layer of a sprite's recipe in the manifest ("art": ["part cup #9DBB5A @0.5,0.55,0.8", ...]):
// a drawn part, an emoji glyph or a short text, with its colour, place, turn and opacity.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace art {

using Rgba = engine::Color;
// "#RRGGBB", as SVG takes it.
std::string HexOf(const Rgba& c);

struct ArtLayer {
  enum class Kind { Part, Glyph, Text } kind = Kind::Part;
  std::string what;               // part name, the glyph's characters, or the text
  std::optional<Rgba> tint;       // parts: their colour; glyphs: recoloured to it; texts: their colour
  bool full = false;              // "@full": stretched over the whole sprite
  double cx = 0.5, cy = 0.5;      // centre, as parts of the sprite's width and height from its top left
  double size = 0.8;              // side of the square it fits in, as a part of the sprite's shorter side
  double degrees = 0.0;           // "r=DEG", clockwise
  double opacity = 1.0;           // "o=0.5"
  bool flip = false;              // "flip": mirrored left to right

  // Reads one recipe line; none with a reason when it is not one.
  static std::optional<ArtLayer> Parse(std::string_view line, std::string& error);
};

}  // namespace art
