#include "engine/resources/SpriteAtlas.h"

#include "engine/resources/SpritePages.h"

namespace engine {

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = index_.find(name);
  if (it == index_.end()) return nullptr;
  const SpritePtr& sprite = sprites_[it->second];
  // A screen asks for its sprites as it opens: their pages start coming in before its first draw.
  if (!sprite->page.empty()) SpritePages::Request(sprite->page);
  return sprite;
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
