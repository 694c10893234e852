// The text a placeholder picture shows: the game may put a sprite's label into the player's words.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/resources/Sprite.h"

namespace engine {

class PlaceholderLabel {
 public:
  // Answers the text to show for a sprite, or none to keep the sprite's own label.
  using Resolver = std::function<std::optional<std::string>(const Sprite&)>;

  // One resolver at a time; an empty one clears it.
  static void SetResolver(Resolver resolver);
  // The text drawn on the sprite's placeholder; empty: no label at all.
  static std::string Of(const Sprite& sprite);
};

}  // namespace engine
