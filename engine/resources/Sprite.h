// A picture by atlas and name. Until real art exists a sprite is a placeholder: a colour, a shape
// and a short label at the sprite's native size.
#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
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
  Vector2 pixelsPerUnit{100.0f, 100.0f};  // world size = native size / pixels per unit
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
