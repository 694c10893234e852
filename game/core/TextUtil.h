// Small text tests the game makes everywhere: part of a name, letter case, and its "True" flags.
#pragma once
#include <string>
#include <string_view>

namespace game {

class TextUtil {
 public:
  // The text the game stores for a set flag, and for a cleared one.
  static constexpr const char* kTrue = "True";
  static constexpr const char* kFalse = "False";

  static bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
  // ASCII letters to lower case; other bytes (UTF-8 included) unchanged.
  static std::string ToLower(std::string text);
  // Exactly "True", as the game writes a set flag.
  static bool IsTrue(std::string_view text) { return text == kTrue; }
  static const char* FlagText(bool on) { return on ? kTrue : kFalse; }
};

}  // namespace game
