#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;

// Counts code points, and the wide (CJK, Hangul, kana) ones among them, for the approximate metrics.
void CountCodePoints(std::string_view s, int& narrow, int& wide) {
  narrow = wide = 0;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp = c;
    int len = 1;
    if (c >= 0xF0) { len = 4; cp = c & 0x07; }
    else if (c >= 0xE0) { len = 3; cp = c & 0x0F; }
    else if (c >= 0xC0) { len = 2; cp = c & 0x1F; }
    for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    if (cp >= 0x1100) ++wide; else ++narrow;
  }
}
}  // namespace

FontLibrary& FontLibrary::Get() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Error(std::string("Fonts: TTF_Init failed: ") + TTF_GetError());
    available_ = false;
    return;
  }
  initialised_ = true;
}

FontLibrary::~FontLibrary() {
  // Fonts are closed at exit only when SDL_ttf is still up; the order of static teardown is not ours.
  if (!initialised_ || TTF_WasInit() == 0) return;
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  fonts_.clear();
}

_TTF_Font* FontLibrary::Font(int size, bool bold) {
  if (!available_) return nullptr;
  size = std::clamp(size, kMinSize, kMaxSize);
  auto key = std::make_pair(size, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const char* path = bold ? TEASHOP_FONT_BOLD_PATH : TEASHOP_FONT_PATH;
  TTF_Font* font = TTF_OpenFont(path, size);
  if (!font && bold) font = TTF_OpenFont(TEASHOP_FONT_PATH, size);  // a missing bold face still reads
  if (!font) {
    if (!warned_) {
      Log::Error(std::string("Fonts: cannot open ") + path + ": " + TTF_GetError() + "; using approximate metrics");
      warned_ = true;
    }
    available_ = false;
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_.emplace(key, font);
  return font;
}

Vector2 FontLibrary::ApproximateSize(std::string_view utf8, int size) {
  int narrow = 0, wide = 0;
  CountCodePoints(utf8, narrow, wide);
  float s = static_cast<float>(size);
  return {(narrow * 0.55f + wide * 1.0f) * s, s * 1.45f};
}

Vector2 FontLibrary::MeasureRun(std::string_view utf8, int size, bool bold) {
  TTF_Font* font = Font(size, bold);
  if (!font) return ApproximateSize(utf8, size);
  if (utf8.empty()) return {0.0f, static_cast<float>(TTF_FontHeight(font))};
  std::string text(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return ApproximateSize(utf8, size);
  return {static_cast<float>(w), static_cast<float>(h)};
}

float FontLibrary::Ascent(int size, bool bold) {
  TTF_Font* font = Font(size, bold);
  if (!font) return static_cast<float>(size) * 1.16f;
  return static_cast<float>(TTF_FontAscent(font));
}

float FontLibrary::Descent(int size, bool bold) {
  TTF_Font* font = Font(size, bold);
  if (!font) return static_cast<float>(size) * 0.29f;
  return static_cast<float>(TTF_FontHeight(font) - TTF_FontAscent(font));
}

}  // namespace engine
