// The sprite manifest (sprites.json): every atlas with its sprites (their pages and places, or their
// placeholders), and the fallback sprite.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/resources/SpriteAtlas.h"

namespace engine {

class SpriteManifest {
 public:
  SpriteManifest();

  // Reads a manifest file; a missing or malformed file gives an empty manifest and a log line.
  static SpriteManifest FromFile(const std::string& path);
  // Reads manifest text; on failure answers an empty manifest and sets error when given. Page and
  // file paths are taken under baseDir when one is given.
  static SpriteManifest Parse(std::string_view text, std::string* error = nullptr, const std::string& baseDir = "");

  const SpriteAtlas* GetAtlas(std::string_view name) const;
  int atlasCount() const { return static_cast<int>(atlases_.size()); }
  // The "default" sprite of the manifest, or a plain grey box when it has none.
  SpritePtr defaultSprite() const { return default_; }

 private:
  std::vector<std::shared_ptr<SpriteAtlas>> atlases_;
  std::map<std::string, size_t, std::less<>> index_;
  SpritePtr default_;
};

}  // namespace engine
