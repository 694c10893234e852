/*
 * Looks a sprite up in a manifest atlas and, for Show, puts it on an image only once the lookup
 * has succeeded.
 */
#include "game/core/Pictures.h"

#include <utility>

#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/SpriteManifest.h"
#include "engine/ui/Image.h"

namespace game {

engine::SpritePtr Pictures::Find(const std::string& atlas, const std::string& name) {
  const engine::SpriteAtlas* sheet = engine::Resources::Manifest().GetAtlas(atlas);
  return sheet ? sheet->GetSprite(name) : nullptr;
}

bool Pictures::Show(engine::Image* image, const std::string& atlas, const std::string& name) {
  // A null image skips the lookup, so it leaves through the same false return as a missing
  // picture.
  engine::SpritePtr picture = image ? Find(atlas, name) : nullptr;
  if (!picture) return false;
  image->sprite = std::move(picture);
  image->color = engine::Color::white();
  return true;
}

}  // namespace game
