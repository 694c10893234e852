// White, edge-smoothed pictures of discs and rounded boxes kept on the atlas pages, so a batched
// painter draws a round shape as one tinted quad instead of a fan of triangles.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_set>

#include "engine/render/AtlasPages.h"

namespace engine {

class ShapeMasks {
 public:
  explicit ShapeMasks(AtlasPages& pages) : pages_(pages) {}

  // A disc to stretch over a box of width x height output pixels, on the page near (the texture the
  // draws around it use) when it has room; null when the box is too large to keep its edge sharp, or
  // this frame has made its share of new masks.
  const AtlasPages::Entry* Disc(float width, float height, const SDL_Texture* near);
  // A box of width x height output pixels with corners of radius; as Disc.
  const AtlasPages::Entry* RoundedBox(float width, float height, float radius, const SDL_Texture* near);
  // Starts a new frame's share of new masks.
  void NextFrame() { madeThisFrame_ = 0; }

  // The largest side, in output pixels, drawn from a mask.
  static constexpr int kLargest = 256;

 private:
  // Each page keeps its own copy of a mask, so a shape never takes the draw off its neighbours' page.
  const AtlasPages::Entry* FindOrMake(const std::string& shape, const SDL_Texture* near, int w, int h, int r,
                                      bool disc);
  static constexpr int kMadePerFrame = 12;

  AtlasPages& pages_;
  int madeThisFrame_ = 0;
  // Masks their page had no room for, not painted again until a page is emptied.
  std::unordered_set<std::string> noRoom_;
  uint64_t emptiedSeen_ = 0;
};

}  // namespace engine
