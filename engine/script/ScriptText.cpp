/*
 * Builds report text from strings, with JoinQuoted passing each item it shows through Quote.
 */
#include "engine/script/ScriptText.h"

namespace engine {

std::string ScriptText::Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string ScriptText::JoinQuoted(const std::vector<std::string>& items, size_t limit) {
  std::string out;
  for (size_t i = 0; i < items.size() && i < limit; ++i) {
    if (i) out += ", ";
    out += Quote(items[i]);
  }
  // Five items with a limit of 2 end in ", ... (5 in all)" after the second.
  if (items.size() > limit) out += ", ... (" + std::to_string(items.size()) + " in all)";
  return out.empty() ? "nothing" : out;
}

}  // namespace engine
