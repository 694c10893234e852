// Names a placeholder picture in the player's words: an item's or customer's name, or an output text.
#pragma once
#include <optional>
#include <string>

#include "engine/resources/Sprite.h"

namespace game {

class PlaceholderNames {
 public:
  // Hands the lookup to the painter for as long as the item, popup and data managers live.
  static void Install();

  // An empty label stays empty; else the localized name of the item a picture shows (its own name,
  // or that name without a thumbnail/icon/tail affix), else the output text whose code the label
  // is, else the name of the customer the label's first word names (empty for a customer without
  // a profile); none keeps the picture's own label. Kept per picture for the scene: drawn every frame.
  static std::optional<std::string> Of(const engine::Sprite& sprite);

  // The item variable name a picture name stands for: the name without its affixes.
  static std::string ItemName(const std::string& spriteName);

 private:
  // Of's answer worked out afresh; Of keeps it per picture name and label once the catalogue is read.
  static std::optional<std::string> Resolve(const engine::Sprite& sprite);
};

}  // namespace game
