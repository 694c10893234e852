/*
 * Puts a sliced atlas picture on a panel, either new or already made, and leaves the image
 * untouched when the picture cannot be found.
 */
#include "game/widgets/FramePicture.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Pictures.h"

namespace game {

engine::Image* FramePicture::Create(engine::GameObject* parent, std::string name, const std::string& picture, engine::Vector2 size,
                                    engine::Color fallback) {
  engine::Image* panel = engine::UiBuilder::CreatePanel(parent, std::move(name), size, fallback);
  // The result can be ignored: on failure the panel simply keeps its fallback colour.
  Dress(panel, picture);
  return panel;
}

bool FramePicture::Dress(engine::Image* image, const std::string& picture, engine::Color tint) {
  // A null image ends in the same false as a missing picture.
  engine::SpritePtr frame = image ? Pictures::Find("UI", picture) : nullptr;
  if (!frame) return false;
  image->sprite = std::move(frame);
  image->color = tint;
  image->type = engine::Image::Type::Sliced;
  return true;
}

}  // namespace game
