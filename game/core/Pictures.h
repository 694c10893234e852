// Finds a drawn picture of any atlas of the sprite manifest (the scenes', the UI's) by name, quietly.
#pragma once
#include <string>

#include "engine/resources/Sprite.h"

namespace game {

class Pictures {
 public:
  // None when the atlas or the picture is missing: the caller keeps its plain shape then.
  static engine::SpritePtr Find(const std::string& atlas, const std::string& name);
};

}  // namespace game
