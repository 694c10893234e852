/*
 * Sprites sit in a vector in order of arrival and a map turns a name into a slot, so replacing a
 * sprite keeps its place.
 */
#include "engine/resources/SpriteAtlas.h"

namespace engine {

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : sprites_[it->second];
}

void SpriteAtlas::Add(SpritePtr sprite) {
  if (!sprite) return;
  auto it = index_.find(sprite->name);
  if (it != index_.end()) {
    sprites_[it->second] = std::move(sprite);
    return;
  }
  index_.emplace(sprite->name, sprites_.size());
  sprites_.push_back(std::move(sprite));
}

}  // namespace engine
