#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Textures are not loaded yet: the rectangle shows in its colour so layouts stay visible.
void RawImage::OnDraw(Painter& painter) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Rect r = rt->worldRect();
  if (!sprite || !sprite->hasPicture() || uvRect.width <= 0 || uvRect.width > 1 || r.width <= 0) {
    painter.FillRect(r, drawColor());
    return;
  }
  // A scrolled part wraps: the picture's right end, then its left start, side by side.
  const float u0 = uvRect.x - std::floor(uvRect.x);
  const float v = std::clamp(uvRect.y, 0.0f, 1.0f), vh = std::clamp(uvRect.height, 0.0f, 1.0f - v);
  const float first = std::min(uvRect.width, 1.0f - u0);
  const float split = std::round(r.width * first / uvRect.width);  // on a whole point: no seam between the two
  painter.DrawSpriteRegion(*sprite, {r.x, r.y, split, r.height}, {u0, v, first, vh}, drawColor());
  if (first < uvRect.width) {
    painter.DrawSpriteRegion(*sprite, {r.x + split, r.y, r.width - split, r.height}, {0.0f, v, uvRect.width - first, vh},
                             drawColor());
  }
}

}  // namespace engine
