#include "game/core/Pictures.h"

#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/SpriteManifest.h"

namespace game {

engine::SpritePtr Pictures::Find(const std::string& atlas, const std::string& name) {
  const engine::SpriteAtlas* sheet = engine::Resources::Manifest().GetAtlas(atlas);
  return sheet ? sheet->GetSprite(name) : nullptr;
}

}  // namespace game
