// A picture read from a PNG under the resources folder, kept in memory so the game can read its
// pixels (hit masks, colour pickers); drawing goes through sprites, not through this.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Texture2D {
 public:
  // A resources path such as "Tex/Map/mask", with or without ".png", or an absolute file path.
  // None and a log line when the file is missing or is not a picture. Loaded once and shared until
  // Resources::UnloadUnusedAssets finds nobody holding it.
  static std::shared_ptr<const Texture2D> Load(std::string_view path);
  // Starts reading these pictures (paths as Load takes them) on a worker thread, in order; a later Load
  // of one takes it from there, waiting only for a read still going. Paths already loaded or missing
  // are passed over.
  static void LoadAhead(const std::vector<std::string>& paths);
  // Drops the loaded pictures nobody holds; the number dropped.
  static int UnloadUnused();

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The pixel at x, y with y counted from the bottom row up; a point outside takes the nearest edge.
  Color GetPixel(int x, int y) const;

  Texture2D(std::string name, int width, int height, std::vector<uint8_t> rgba);

 private:
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> rgba_;  // rows top first, 4 bytes a pixel, as the file stores them
};

}  // namespace engine
