#include "game/core/Constant.h"

namespace game {

engine::Color Constant::Convert_HexToColor(std::string_view text) {
  // The game always puts its own "#" in front, so a text that brings one along does not parse.
  if (text.empty() || text.front() == '#') return {0.0f, 0.0f, 0.0f, 0.0f};
  std::string withHash = "#" + std::string(text);
  auto parsed = engine::Color::FromHex(withHash);
  if (!parsed) return {0.0f, 0.0f, 0.0f, 0.0f};
  return *parsed;
}

}  // namespace game
