/*
 * Sizes a sprite in stages: local size from the picture or the set size, world size from the
 * object's scale, screen size from the camera's zoom. Draw and bounds both start from worldSize,
 * so the picture and its box agree. Draw then picks the sliced or the plain painter call.
 */
#include "engine/world/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/world/Camera.h"

namespace engine {

Vector2 SpriteRenderer::localSize() const {
  if (drawMode != SpriteDrawMode::Simple) return size;
  if (!sprite) return {};
  Vector2 ppu = sprite->pixelsPerUnit;
  // Each axis is guarded by itself, so a zero pixels-per-unit gives a zero side instead of a
  // division by zero.
  return {ppu.x > 0.0f ? sprite->size.x / ppu.x : 0.0f, ppu.y > 0.0f ? sprite->size.y / ppu.y : 0.0f};
}

Vector2 SpriteRenderer::worldSize() const {
  Vector3 scale = transform()->lossyScale();
  Vector2 s = localSize();
  return {std::fabs(s.x * scale.x), std::fabs(s.y * scale.y)};
}

Rect SpriteRenderer::bounds() const {
  Vector2 c = transform()->position().xy();
  Vector2 h = worldSize() * 0.5f;
  float r = transform()->rotationZ() * std::numbers::pi_v<float> / 180.0f;
  float cs = std::fabs(std::cos(r));
  float sn = std::fabs(std::sin(r));
  // Half sides of the upright box around the turned one: a 2 by 1 sprite at 90 degrees has h (1,
  // 0.5), so e is (0.5, 1).
  Vector2 e{h.x * cs + h.y * sn, h.x * sn + h.y * cs};
  return {c.x - e.x, c.y - e.y, 2.0f * e.x, 2.0f * e.y};
}

void SpriteRenderer::Draw(Painter& painter, const Camera& camera) {
  if (!sprite || color.a <= 0.0f) return;
  // Flips mirror the picture only, so the box is the same either way; a negative scale mirrors it too.
  Vector3 center = camera.WorldToScreenPoint(transform()->position());
  Vector2 s = worldSize() * camera.pixelsPerUnit();
  Rect r{center.x - s.x * 0.5f, center.y - s.y * 0.5f, s.x, s.y};
  const Vector3 scale = transform()->lossyScale();
  // A sliced plate keeps its drawn edges at the camera's zoom of the picture's pixels.
  if (drawMode == SpriteDrawMode::Sliced && sprite->hasBorder() && sprite->hasPicture() && transform()->rotationZ() == 0.0f &&
      r.width > 0 && r.height > 0) {
    const float ppu = sprite->pixelsPerUnit.x > 0.0f ? sprite->pixelsPerUnit.x : 100.0f;
    painter.DrawSpriteSliced(*sprite, r, color, camera.pixelsPerUnit() / ppu);
    return;
  }
  // worldSize drops the sign of the scale, so it comes back here as a mirror; a flip and a
  // negative scale on the same axis cancel out.
  painter.DrawSprite(*sprite, r, color, transform()->rotationZ(), {flipX != (scale.x < 0.0f), flipY != (scale.y < 0.0f), showLabel});
}

}  // namespace engine
