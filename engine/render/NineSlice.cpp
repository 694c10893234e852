#include "engine/render/NineSlice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The three spans along one side: lengths on the screen and parts of the picture.
struct Spans {
  float screen[4];
  float uv[4];
};

Spans Along(float start, float length, float picture, float low, float high, float scale) {
  // At least a pixel of the picture is left between the insets to stretch, so no cell is empty.
  low = std::max(0.0f, low);
  high = std::max(0.0f, high);
  const float most = std::max(0.0f, picture - 1.0f);
  if (low + high > most && low + high > 0) {
    const float shrink = most / (low + high);
    low *= shrink;
    high *= shrink;
  }
  const float shown = (low + high) * scale;
  const float fit = shown > length && shown > 0 ? length / shown * scale : scale;
  Spans s{};
  s.screen[0] = start;
  // The inner edges fall on whole points, so the rasterizer leaves no seam between two cells.
  s.screen[1] = std::clamp(std::round(start + low * fit), start, start + length);
  s.screen[2] = std::clamp(std::round(start + length - high * fit), s.screen[1], start + length);
  s.screen[3] = start + length;
  s.uv[0] = 0.0f;
  s.uv[1] = low / picture;
  s.uv[2] = 1.0f - high / picture;
  s.uv[3] = 1.0f;
  return s;
}

}  // namespace

NineSlice::Cells NineSlice::Cut(const Rect& r, Vector2 pictureSize, const Sprite::Border& border, float insetScale) {
  Cells cells;
  if (r.width <= 0 || r.height <= 0 || pictureSize.x <= 0 || pictureSize.y <= 0) return cells;
  const float scale = insetScale > 0 ? insetScale : 1.0f;
  const Spans x = Along(r.x, r.width, pictureSize.x, border.left, border.right, scale);
  const Spans y = Along(r.y, r.height, pictureSize.y, border.bottom, border.top, scale);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const float w = x.screen[col + 1] - x.screen[col], h = y.screen[row + 1] - y.screen[row];
      const float uw = x.uv[col + 1] - x.uv[col], uh = y.uv[row + 1] - y.uv[row];
      if (w <= 0 || h <= 0 || uw <= 0 || uh <= 0) continue;
      cells.cell[cells.count++] = {{x.screen[col], y.screen[row], w, h}, {x.uv[col], y.uv[row], uw, uh}};
    }
  }
  return cells;
}

}  // namespace engine
