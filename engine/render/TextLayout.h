// Sets a text (rich-text subset: colour, size, bold) into lines of runs inside a box, and measures it.
// Works headless: measurement uses the font files, no window. Laid-out texts are kept, shared by every
// thread that lays text out.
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
  // The kept layout of the text, when it was laid out before; nothing is measured.
  static bool Find(std::string_view text, const TextStyle& style, Vector2 box, TextLayoutResult& out);
  // Lays the text out without keeping it, and keeps a layout so made (a worker's, whose pictures of
  // the runs are drawn before the layout is found).
  static TextLayoutResult Compute(std::string_view text, const TextStyle& style, Vector2 box);
  static void Keep(std::string_view text, const TextStyle& style, Vector2 box, const TextLayoutResult& laid);
  // The key a layout is kept under: the same for the same text, look and box.
  static std::string Key(std::string_view text, const TextStyle& style, Vector2 box);
  // The size the text needs; with maxWidth > 0 it wraps at that width.
  static Vector2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0.0f);
  // The text without markup.
  static std::string StripMarkup(std::string_view text);
};

}  // namespace engine
