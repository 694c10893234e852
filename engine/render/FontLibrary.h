// The fonts text is measured and drawn with, opened once per (size, weight) from the two font files.
// Works without a window; when a font cannot be opened it answers approximate metrics instead.
#pragma once
#include <map>
#include <string_view>
#include <utility>

#include "engine/math/Vector2.h"

struct _TTF_Font;

namespace engine {

class FontLibrary {
 public:
  static FontLibrary& Get();

  // The SDL_ttf font of this size and weight; none when the font file cannot be opened.
  _TTF_Font* Font(int size, bool bold);
  bool available() const { return available_; }

  // Advance width and the height of the drawn run (the glyph picture's height).
  Vector2 MeasureRun(std::string_view utf8, int size, bool bold);
  // Distance between baselines of consecutive lines before line spacing.
  static float LineHeight(int size) { return static_cast<float>(size) * 1.2f; }
  // From the top of the drawn run down to its baseline.
  float Ascent(int size, bool bold);
  // From the baseline down to the bottom of the drawn run (positive).
  float Descent(int size, bool bold);

  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

 private:
  FontLibrary();
  ~FontLibrary();
  static Vector2 ApproximateSize(std::string_view utf8, int size);

  std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
  bool initialised_ = false;
  bool available_ = true;
  bool warned_ = false;
};

}  // namespace engine
