// A picture by atlas and name: a part of a sprite page the build drew, or a PNG of its own; a sprite
// with neither is a placeholder (a colour, a shape and a short label at the sprite's native size).
#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Sprite {
  std::string name;
  std::string atlas;
  Vector2 size{100.0f, 100.0f};     // native size in pixels
  Color color{0.8f, 0.8f, 0.8f, 1.0f};
  std::string label;                // short text drawn on the placeholder; empty: none
  enum class Shape { RoundedBox, Box, Circle } shape = Shape::RoundedBox;
  float cornerRadius = 12.0f;
  std::string file;                 // a PNG under the resources folder that replaces the placeholder
  // The picture's page as a file path (the resources folder's when read from a manifest file), and
  // its place there in pixels from the top left; an empty place is the whole page.
  std::string page;
  Rect pageRect;
  Vector2 pixelsPerUnit{100.0f, 100.0f};  // world size = native size / pixels per unit
  // Nine-slice insets in the picture's pixels: a sliced image keeps these edges and corners at their
  // drawn size and stretches only what lies between, so a frame's corners stay round at any size.
  struct Border {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
  } border;

  // Drawn from a picture rather than as a placeholder.
  bool hasPicture() const { return !page.empty() || !file.empty(); }
  bool hasBorder() const { return border.left > 0 || border.bottom > 0 || border.right > 0 || border.top > 0; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
