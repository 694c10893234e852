#include "engine/render/BandedDraws.h"

#include <algorithm>

#include "engine/render/Outlines.h"
#include "engine/render/SpritePageTextures.h"

namespace engine {

std::optional<BandedDraws::Slice> BandedDraws::Within(const PageTexture& page, float v0, float v1) {
  const float ph = static_cast<float>(page.height);
  const float top = v0 * ph, bottom = v1 * ph;
  for (const PageTexture::Band& b : page.bands) {
    if (top < static_cast<float>(b.y) || bottom > static_cast<float>(b.y + b.rows)) continue;
    const float rows = static_cast<float>(b.rows);
    return Slice{b.texture, (top - static_cast<float>(b.y)) / rows, (bottom - static_cast<float>(b.y)) / rows};
  }
  return std::nullopt;
}

void BandedDraws::Box(const PageTexture& page, float v0, float v1, const Rect& box, bool flipY,
                      const std::function<void(const Rect&, const Slice&)>& draw) {
  const float ph = static_cast<float>(page.height);
  const float top = std::min(v0, v1) * ph, bottom = std::max(v0, v1) * ph;
  if (bottom <= top) return;
  for (const PageTexture::Band& b : page.bands) {
    const float from = std::max(top, static_cast<float>(b.y)), to = std::min(bottom, static_cast<float>(b.y + b.rows));
    if (to <= from) continue;
    // The share of the part, from its top, this band holds; the top is drawn at the box's top
    // unless the picture is mirrored upside down.
    const float t0 = (from - top) / (bottom - top), t1 = (to - top) / (bottom - top);
    Rect piece = box;
    piece.height = box.height * (t1 - t0);
    piece.y = flipY ? box.y + box.height * t0 : box.yMax() - box.height * t1;
    const float rows = static_cast<float>(b.rows);
    draw(piece, Slice{b.texture, std::clamp((from - static_cast<float>(b.y)) / rows, 0.0f, 1.0f),
                      std::clamp((to - static_cast<float>(b.y)) / rows, 0.0f, 1.0f)});
  }
}

void BandedDraws::Fan(const PageTexture& page, float v0, float v1, const std::vector<Vector2>& pts,
                      const std::vector<Vector2>& uvs,
                      const std::function<void(const std::vector<Vector2>&, const std::vector<Vector2>&, const Slice&)>& draw) {
  const float ph = static_cast<float>(page.height);
  // A point's row on the page; uv.y grows upwards, the page's rows downwards.
  auto row = [&](Vector2 uv) { return (v0 + (v1 - v0) * (1.0f - uv.y)) * ph; };
  std::vector<Vector2> p0, u0, p1, u1;
  for (const PageTexture::Band& b : page.bands) {
    Outlines::KeepSide(pts, uvs, row, static_cast<float>(b.y), true, p0, u0);
    Outlines::KeepSide(p0, u0, row, static_cast<float>(b.y + b.rows), false, p1, u1);
    if (p1.size() < 3) continue;
    // The band's texture over its rows, in the part's own uv (origin lower left).
    const float rows = static_cast<float>(b.rows);
    draw(p1, u1, Slice{b.texture, (v0 * ph - static_cast<float>(b.y)) / rows, (v1 * ph - static_cast<float>(b.y)) / rows});
  }
}

}  // namespace engine
