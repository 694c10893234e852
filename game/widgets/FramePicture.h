// Panels on the drawn frames of the UI atlas (the popup frame, the speech box, the caption panel),
// sliced so their corners keep their drawn size at any size of panel.
#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class FramePicture {
 public:
  // A panel on the picture; a plain card of the fallback colour when the atlas lacks it.
  static engine::Image* Create(engine::GameObject* parent, std::string name, const std::string& picture, engine::Vector2 size,
                               engine::Color fallback);
  // Puts the picture on an image already made, tinted (white: its own colours); false (the image kept
  // as it was) when it is missing.
  static bool Dress(engine::Image* image, const std::string& picture, engine::Color tint = engine::Color::white());
};

}  // namespace game
