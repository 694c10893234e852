/*
 * Turns the font settings and the object's scale into a point size, measures the text at that size
 * and places the box by its anchor. Draw does this at the camera's zoom, while bounds uses a fixed
 * zoom and scales back to world units. Both go through StyleAt and OriginFor, so a style or anchor
 * change reaches both.
 */
#include "engine/world/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"
#include "engine/world/Camera.h"

namespace engine {

float TextMesh::worldFontSize() const {
  int size = fontSize > 0 ? fontSize : kDefaultFontSize;
  // With the defaults and a scale of 1 this is 13 * 1 * 0.1 = 1.3 units, or 130 points at 100
  // points per unit.
  return static_cast<float>(size) * characterSize * kUnitsPerFontSize * std::fabs(transform()->lossyScale().y);
}

TextStyle TextMesh::StyleAt(float pointsPerUnit) const {
  TextStyle style;
  // Rounded to whole points and held at 1 or more, so tiny text still gets a usable size.
  style.fontSize = std::max(1, static_cast<int>(std::lround(worldFontSize() * pointsPerUnit)));
  style.bold = bold;
  style.color = color;
  style.richText = richText;
  style.wrap = false;
  style.lineSpacing = lineSpacing;
  switch (alignment) {
    case TextAlignment::Left: style.alignment = TextAnchor::UpperLeft; break;
    case TextAlignment::Center: style.alignment = TextAnchor::UpperCenter; break;
    case TextAlignment::Right: style.alignment = TextAnchor::UpperRight; break;
  }
  return style;
}

Vector2 TextMesh::OriginFor(Vector2 p, Vector2 box) const {
  // Relies on TextAnchor counting row by row from the upper left, three to a row. Value 5 gives fx
  // 1 and fy 0.5, so a 4 by 2 box at p (0, 0) starts at (-4, -1).
  int a = static_cast<int>(anchor);
  float fx = static_cast<float>(a % 3) * 0.5f;        // left, centre, right
  float fy = 1.0f - static_cast<float>(a / 3) * 0.5f;  // upper, middle, lower
  return {p.x - box.x * fx, p.y - box.y * fy};
}

Rect TextMesh::bounds() const {
  constexpr float kGamePointsPerUnit = 100.0f;
  Vector2 box = TextLayout::Measure(text, StyleAt(kGamePointsPerUnit)) / kGamePointsPerUnit;
  Vector2 origin = OriginFor(transform()->position().xy(), box);
  return {origin.x, origin.y, box.x, box.y};
}

void TextMesh::Draw(Painter& painter, const Camera& camera) {
  if (text.empty() || color.a <= 0.0f) return;
  TextStyle style = StyleAt(camera.pixelsPerUnit());
  Vector2 box = TextLayout::Measure(text, style);
  // The layout gets the measured box, so lines align within the text's own width.
  TextLayoutResult laid = TextLayout::Layout(text, style, box);
  Vector3 p = camera.WorldToScreenPoint(transform()->position());
  // Turned about its anchor point, which stays on the object.
  painter.DrawText(laid, OriginFor(p.xy(), box), style, 1.0f, transform()->rotationZ(), p.xy());
}

}  // namespace engine
