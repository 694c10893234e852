#include "engine/render/OutputCut.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace engine {

// Unbatched, a copy of source over dst (logical points). SDL's software renderer scales a picture
// that reaches past the output's edges whole into a scratch surface before cutting it, however little
// of it shows (a room's floor, in each band of a capture): the copy is cut first to the output, at
// whole pixels of the picture. Not to the clip: a cut that moved with it would sample the rows at a
// band's edge apart from the band's neighbour, and show a line there.
void OutputCut::Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dst,
                   SDL_RendererFlip flip) {
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(renderer, &lw, &lh);
  if (lw == 0 || lh == 0) SDL_GetRendererOutputSize(renderer, &lw, &lh);
  const float vx0 = 0.0f, vy0 = 0.0f, vx1 = static_cast<float>(lw), vy1 = static_cast<float>(lh);
  const bool inside = dst.x >= vx0 && dst.y >= vy0 && dst.x + dst.w <= vx1 && dst.y + dst.h <= vy1;
  if (inside || dst.w <= 0.0f || dst.h <= 0.0f || source.w <= 0 || source.h <= 0) {
    SDL_RenderCopyExF(renderer, texture, &source, &dst, 0.0, nullptr, flip);
    return;
  }
  // The shown share of dst along one axis, as whole pixels of the source (mirrored when flipped).
  const auto cut = [](float at, float size, float view0, float view1, int from, int count, bool mirrored, float& outAt,
                      float& outSize, int& outFrom, int& outCount) {
    float a = std::clamp((view0 - at) / size, 0.0f, 1.0f), b = std::clamp((view1 - at) / size, 0.0f, 1.0f);
    if (mirrored) std::tie(a, b) = std::pair(1.0f - b, 1.0f - a);
    const int c0 = std::clamp(static_cast<int>(std::floor(a * static_cast<float>(count))), 0, count);
    const int c1 = std::clamp(static_cast<int>(std::ceil(b * static_cast<float>(count))), 0, count);
    float g0 = static_cast<float>(c0) / static_cast<float>(count), g1 = static_cast<float>(c1) / static_cast<float>(count);
    if (mirrored) std::tie(g0, g1) = std::pair(1.0f - g1, 1.0f - g0);
    outAt = at + g0 * size, outSize = (g1 - g0) * size, outFrom = from + c0, outCount = c1 - c0;
  };
  SDL_FRect shown{};
  SDL_Rect part{};
  cut(dst.x, dst.w, vx0, vx1, source.x, source.w, (flip & SDL_FLIP_HORIZONTAL) != 0, shown.x, shown.w, part.x, part.w);
  cut(dst.y, dst.h, vy0, vy1, source.y, source.h, (flip & SDL_FLIP_VERTICAL) != 0, shown.y, shown.h, part.y, part.h);
  if (part.w <= 0 || part.h <= 0 || shown.w <= 0.0f || shown.h <= 0.0f) return;
  SDL_RenderCopyExF(renderer, texture, &part, &shown, 0.0, nullptr, flip);
}

}  // namespace engine
