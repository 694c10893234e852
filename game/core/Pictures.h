// Finds a drawn picture of any atlas of the sprite manifest (the scenes', the UI's) by name, quietly.
#pragma once
#include <string>

#include "engine/resources/Sprite.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class Pictures {
 public:
  // None when the atlas or the picture is missing: the caller keeps its plain shape then.
  static engine::SpritePtr Find(const std::string& atlas, const std::string& name);
  // Puts the picture on the image in its own colours (a white tint); false, the image kept as it was,
  // when the picture is missing.
  static bool Show(engine::Image* image, const std::string& atlas, const std::string& name);
};

}  // namespace game
