// A named group of sprites from the manifest, kept in the order the manifest lists them.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Sprite.h"

namespace engine {

class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // None when the atlas has no sprite of that name.
  SpritePtr GetSprite(std::string_view name) const;
  const std::vector<SpritePtr>& GetSprites() const { return sprites_; }
  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  // A sprite of a name already present replaces it in place.
  void Add(SpritePtr sprite);

 private:
  std::string name_;
  std::vector<SpritePtr> sprites_;
  std::map<std::string, size_t, std::less<>> index_;
};

}  // namespace engine
