// Sets a text (rich-text subset: colour, size, bold) into lines of runs inside a box, and measures it.
// Works headless: measurement uses the font files, no window.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/TextStyle.h"

namespace engine {

struct TextRun {
  std::string text;   // UTF-8, no markup
  int fontSize = 36;
  bool bold = false;
  Color color;
  Vector2 position;   // lower-left of the run in the box's space (box origin lower-left, y up)
  float width = 0;
  float height = 0;
  // Bottom of the run's line box (same space). The drawn run's descent may reach below it, so a
  // box's bottom is judged against this, not against position.y.
  float lineBottom = 0;
};

struct TextLayoutResult {
  std::vector<TextRun> runs;
  Vector2 size;       // the space the text takes
};

class TextLayout {
 public:
  // Lays the text out inside a box of the given size (width 0: no wrapping).
  static TextLayoutResult Layout(std::string_view text, const TextStyle& style, Vector2 box);
  // The size the text needs; with maxWidth > 0 it wraps at that width.
  static Vector2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0.0f);
  // The text without markup.
  static std::string StripMarkup(std::string_view text);
};

}  // namespace engine
