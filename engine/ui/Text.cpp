#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/TextAhead.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TextStyle Text::style() const {
  TextStyle s;
  s.fontSize = fontSize;
  s.bold = bold;
  s.color = color;
  s.alignment = alignment;
  s.richText = supportRichText;
  s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  s.lineSpacing = lineSpacing;
  s.material = materialName;
  if (Outline* o = GetComponent<Outline>(); o && o->enabled()) {
    s.outline = true;
    s.outlineColor = o->effectColor;
    s.outlineWidth = std::max(std::fabs(o->effectDistance.x), std::fabs(o->effectDistance.y));
  }
  return s;
}

float Text::preferredWidth() const { return TextLayout::Measure(text, style(), 0.0f).x; }

float Text::preferredHeight() const {
  float width = 0.0f;
  const RectTransform* rt = rectTransform();
  if (rt && horizontalOverflow == HorizontalWrapMode::Wrap) width = rt->rect().width;
  return TextLayout::Measure(text, style(), width).y;
}

void Text::OnDraw(Painter& painter) {
  const RectTransform* rt = rectTransform();
  if (!rt || text.empty()) return;
  // The world rectangle carries the lossy scale; the type follows it (a popup growing from nothing).
  float scale = std::fabs(transform()->lossyScale().y);
  if (scale < 0.001f) return;
  Rect r = rt->worldRect();
  TextStyle s = style();
  s.fontSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
  s.outlineWidth *= scale;
  s.color = color * rendererColor();
  TextLayoutResult layout;
  if (!TextAhead::Get().Layout(text, s, {r.width, r.height}, layout)) {
    // Laid out on the worker for a frame or two: what the text showed before stays meanwhile.
    if (!shown_.runs.empty()) painter.DrawText(shown_, r.min(), s, groupAlpha());
    return;
  }
  if (verticalOverflow == VerticalWrapMode::Truncate) {
    // Lines that fall below the box are cut, as a truncating text does. A line is judged by its
    // line box: a bottom-aligned line's descenders reach a little below the box and must stay.
    std::erase_if(layout.runs, [](const TextRun& run) { return run.lineBottom < -0.5f; });
  }
  painter.DrawText(layout, r.min(), s, groupAlpha());
  shown_ = std::move(layout);
}

}  // namespace engine
