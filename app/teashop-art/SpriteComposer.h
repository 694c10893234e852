// Draws one sprite at its native size from its recipe or from its own SVG file: parts are SVG drawings
// of content/art/parts recoloured and rasterized with librsvg, glyphs come from the colour emoji font,
// texts are set in the game's font. The result is a premultiplied ARGB picture (cairo's layout).
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/teashop-art/ArtLayer.h"

namespace art {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // premultiplied ARGB, rows top first
};

class SpriteComposer {
 public:
  SpriteComposer(std::filesystem::path partsDir, std::filesystem::path emojiFont, std::string textFont);
  ~SpriteComposer();
  SpriteComposer(const SpriteComposer&) = delete;
  SpriteComposer& operator=(const SpriteComposer&) = delete;

  // False with a reason when the emoji font cannot be opened.
  bool ok(std::string& error) const;
  // The layers drawn in order over a transparent w x h picture; none with a reason on a fault.
  std::unique_ptr<Picture> Compose(const std::vector<ArtLayer>& layers, int w, int h, std::string& error);
  // An SVG file drawn over the whole w x h picture.
  std::unique_ptr<Picture> RenderSvgFile(const std::filesystem::path& file, int w, int h, std::string& error);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace art
