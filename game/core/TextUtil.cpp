/*
 * Lowercases text by ASCII byte range, so the locale plays no part.
 */
#include "game/core/TextUtil.h"

namespace game {

std::string TextUtil::ToLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace game
