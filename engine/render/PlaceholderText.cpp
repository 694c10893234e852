/*
 * Chooses the text colour from the fill's brightness, then lays the label out at shrinking font
 * sizes within an area centred in the box.
 */
#include "engine/render/PlaceholderText.h"

#include <algorithm>

namespace engine {

PlaceholderText PlaceholderText::Fit(const std::string& label, const Rect& box, const Color& fill) {
  PlaceholderText out;
  out.style.bold = true;
  out.style.richText = false;
  out.style.wrap = true;
  out.style.alignment = TextAnchor::MiddleCenter;
  const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
  out.style.color = luminance < 0.4f ? Color(0.97f, 0.97f, 0.97f, 1.0f) : Color(0.12f, 0.12f, 0.14f, 1.0f);
  const Vector2 inner{box.width * 0.92f, box.height * 0.9f};
  int size = std::clamp(static_cast<int>(box.height * 0.22f), 10, 26);  // small, so real text on top still reads
  // A box 200 high starts at 26 and steps through 20, 16, 12 and 10; at 10 the layout is kept even
  // if it overflows, which ends the loop.
  for (;; size = std::max(10, size * 4 / 5)) {
    out.style.fontSize = size;
    out.text = TextLayout::Layout(label, out.style, inner);
    if ((out.text.size.x <= inner.x && out.text.size.y <= inner.y) || size <= 10) break;
  }
  out.origin = {box.center().x - inner.x * 0.5f, box.center().y - inner.y * 0.5f};
  return out;
}

}  // namespace engine
