/*
 * Estimates text sizes by counting characters rather than measuring glyphs. Characters cuts UTF-8
 * into one entry per character, GetByte turns these into the widest line's half-width units, and
 * TextBoxSizeCalculate scales them by m_fontSize to size the bubble. CalculateStringLength is a
 * separate sum that also counts tags and line breaks.
 */
#include "game/widgets/TextCalculater.h"

#include <cmath>
#include <vector>

namespace game {

namespace {

// The UTF-8 characters of a text, each as its first byte's code point (enough to tell ASCII apart).
std::vector<char32_t> Characters(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length; a stray byte counts as one character. Longer characters
    // become 0x82 to 0x84, so none passes for ASCII: the bytes C3 A9 give one entry, 0x82.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    out.push_back(len == 1 ? static_cast<char32_t>(c) : static_cast<char32_t>(0x80 + len));
    i += len;
  }
  return out;
}

}  // namespace

int TextCalculater::GetByte(const std::string& _content) {
  int widest = 0;
  int line = 0;
  bool inTag = false;
  for (char32_t c : Characters(_content)) {
    if (c == U'\n') {
      widest = std::max(widest, line);
      line = 0;
      // An unclosed tag hides text only to the end of its line.
      inTag = false;
      continue;
    }
    if (inTag) {
      if (c == U'>') inTag = false;
      continue;
    }
    if (c == U'<') {
      inTag = true;
      continue;
    }
    line += (c >= 32 && c <= 126) ? 1 : 2;
  }
  return std::max(widest, line);
}

int TextCalculater::CalculateStringLength(const std::string& _str) {
  int total = 0;
  for (char32_t c : Characters(_str)) {
    if (c == U' ' || c == U'.' || (c >= U'0' && c <= U'9')) {
      // Integer division gives 6, so "A 1" comes to 22.
      total += 20 / 3;
    } else if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) {
      total += 10;
    } else {
      total += 20;
    }
  }
  return total;
}

void TextCalculater::TextBoxSizeCalculate(engine::Vector2& _boxRect, engine::Vector2& _textRect, const std::string& _text) {
  _boxRect = {0.0f, 0.0f};
  _textRect = {0.0f, 0.0f};
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t nl = _text.find('\n', start);
    parts.push_back(_text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  int w = 1;
  float e = 0.5f;
  for (const std::string& part : parts) {
    int width = GetByte(part) * m_fontSize;
    if (width >= w) w = width;
    // The widest part so far sets the growth, so one wide line makes every later line add to it.
    if (w >= 660) e += static_cast<float>(w / 660) * 0.5f;
  }
  // At font size 20, a line of 40 ASCII letters is 800 wide, so e is 1 and h is (1 + 1) * 50 =
  // 100; a short second line raises e to 1.5 and h to 200.
  float h = (static_cast<float>(parts.size()) + std::ceil(e)) * 50.0f;
  float width = static_cast<float>(w + 2 * m_emptySpace);
  width = std::max(410.0f, std::min(660.0f, width));
  _textRect = {width - 100.0f, h};
  _boxRect = {width, h + 40.0f};
}

}  // namespace game
