/*
 * Reads a colour from six or eight hex digits in either case, with or without a leading #, and
 * gives no value for any other text.
 */
#include "engine/math/Color.h"

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // With six digits the fourth part stays 1.
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int hi = HexDigit(text[i * 2]);
    int lo = HexDigit(text[i * 2 + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "80" gives 8 * 16 + 0 = 128, about 0.502.
    parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color(parts[0], parts[1], parts[2], parts[3]);
}

}  // namespace engine
