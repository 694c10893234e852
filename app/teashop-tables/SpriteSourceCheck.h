// The picture sources of the sprite manifest: every sprite names exactly one (an "svg" under the art
// folder that is there, an "art" recipe whose parts exist, or a "file"), carries no
// placeholder field and only a nine-slice border that fits it, and every SVG of the art folder must be
// named by some sprite. Checking lists every fault, one line each.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace game {

class SpriteSourceCheck {
 public:
  static std::vector<std::string> Check(const std::filesystem::path& manifest, const std::filesystem::path& artDir);
};

}  // namespace game
