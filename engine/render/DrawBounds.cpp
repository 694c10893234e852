/*
 * Works out boxes around shapes and text, then tests them against the visible area. Turned shapes
 * get the upright box around their four moved corners, and text first joins its padded runs into
 * one box and turns that. Reaches adds the last margin, so the other methods leave it out.
 */
#include "engine/render/DrawBounds.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
// Filtering and rounding to whole pixels may reach a pixel beyond the exact box.
constexpr float kSlack = 2.0f;

Rect Grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
}  // namespace

// Moves the corner by the negative size before flipping its sign: x 10 with width -4 becomes x 6
// with width 4.
Rect DrawBounds::Normalized(const Rect& r) {
  Rect b = r;
  if (b.width < 0) {
    b.x += b.width;
    b.width = -b.width;
  }
  if (b.height < 0) {
    b.y += b.height;
    b.height = -b.height;
  }
  return b;
}

Rect DrawBounds::RotatedAbout(const Rect& r, float degrees, Vector2 pivot) {
  if (degrees == 0.0f) return r;
  const float rad = degrees * kPi / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  const Vector2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
  // Start values inside out, so the first corner replaces all four.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector2 p : corners) {
    const float dx = p.x - pivot.x, dy = p.y - pivot.y;
    const float x = pivot.x + dx * c - dy * s, y = pivot.y + dx * s + dy * c;
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect DrawBounds::Rotated(const Rect& r, float degrees) { return RotatedAbout(r, degrees, r.center()); }

Rect DrawBounds::Text(const TextLayoutResult& text, Vector2 origin, float outlineWidth, float degrees, Vector2 pivot) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const TextRun& run : text.runs) {
    // A run's picture is the font's whole line, which may be taller and wider than the run's box.
    const float pad = static_cast<float>(run.fontSize) + std::abs(outlineWidth);
    // The lower of the run's own bottom and its line's bottom, so the box covers both.
    const float x = origin.x + run.position.x, y = origin.y + std::min(run.position.y, run.lineBottom);
    x0 = std::min(x0, x - pad);
    y0 = std::min(y0, y - pad);
    x1 = std::max(x1, x + run.width + pad);
    y1 = std::max(y1, origin.y + run.position.y + run.height + pad);
  }
  // With no runs the start values are still inside out; an empty box at origin is returned instead
  // of a huge negative one.
  if (x1 < x0) return {origin.x, origin.y, 0, 0};
  return RotatedAbout({x0, y0, x1 - x0, y1 - y0}, degrees, pivot);
}

// Only box is grown: one ending at x -1 still reaches an area starting at 0, since its edge moves
// to 1.
bool DrawBounds::Reaches(const Rect& box, const Rect& visible) { return Grow(box, kSlack).Overlaps(visible); }

}  // namespace engine
