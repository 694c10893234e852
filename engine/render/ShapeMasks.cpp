#include "engine/render/ShapeMasks.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

namespace {

// A coverage of the pixel at (x, y) from the distance of its centre to the shape's edge (negative
// inside): a one-pixel ramp, which is what keeps a stretched mask's edge smooth.
template <typename Distance>
SDL_Surface* Paint(int w, int h, Distance distance) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
    for (int x = 0; x < w; ++x) {
      const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      const auto a = static_cast<uint32_t>(std::lround(cover * 255.0f));
      row[x] = (a << 24) | 0x00ffffffu;
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

// The smallest of the kept disc sizes that is at least side pixels, so a disc is drawn from a mask
// no smaller than it shows; 0 past the largest.
int DiscSize(float side) {
  for (int size = 16; size <= ShapeMasks::kLargest; size *= 2) {
    if (side <= static_cast<float>(size)) return size;
  }
  return 0;
}

SDL_Surface* PaintDisc(int size) {
  const float radius = static_cast<float>(size) * 0.5f;
  return Paint(size, size, [radius](float x, float y) { return std::hypot(x - radius, y - radius) - radius; });
}

SDL_Surface* PaintRoundedBox(int w, int h, int r) {
  const float hw = static_cast<float>(w) * 0.5f, hh = static_cast<float>(h) * 0.5f, rr = static_cast<float>(r);
  return Paint(w, h, [=](float x, float y) {
    // Distance to a box shrunk by the radius, less the radius.
    const float qx = std::abs(x - hw) - (hw - rr), qy = std::abs(y - hh) - (hh - rr);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - rr;
  });
}

}  // namespace

const AtlasPages::Entry* ShapeMasks::FindOrMake(const std::string& shape, const SDL_Texture* near, int w, int h,
                                                int r, bool disc) {
  const int page = std::max(0, pages_.PageOf(near));
  // Keys start with "#", which neither a picture's path nor a text run's key (a size first) does.
  const std::string key = "#" + shape + "@" + std::to_string(page);
  if (const AtlasPages::Entry* e = pages_.Find(key)) return e;
  if (pages_.emptied() != emptiedSeen_) {
    emptiedSeen_ = pages_.emptied();
    noRoom_.clear();
  }
  if (madeThisFrame_ >= kMadePerFrame || noRoom_.count(key)) return nullptr;
  SDL_Surface* s = disc ? PaintDisc(w) : PaintRoundedBox(w, h, r);
  if (!s) return nullptr;
  ++madeThisFrame_;
  const AtlasPages::Entry* e = pages_.AddNear(key, s, page);
  SDL_FreeSurface(s);
  if (!e) noRoom_.insert(key);
  return e;
}

const AtlasPages::Entry* ShapeMasks::Disc(float width, float height, const SDL_Texture* near) {
  const int size = DiscSize(std::max(width, height));
  if (size == 0) return nullptr;
  return FindOrMake("disc" + std::to_string(size), near, size, size, 0, true);
}

const AtlasPages::Entry* ShapeMasks::RoundedBox(float width, float height, float radius, const SDL_Texture* near) {
  const int w = static_cast<int>(std::lround(width)), h = static_cast<int>(std::lround(height));
  if (w < 2 || h < 2 || w > kLargest || h > kLargest) return nullptr;
  const int r = std::clamp(static_cast<int>(std::lround(radius)), 1, std::min(w, h) / 2);
  return FindOrMake("rbox" + std::to_string(w) + "x" + std::to_string(h) + "r" + std::to_string(r), near, w, h, r,
                    false);
}

}  // namespace engine
