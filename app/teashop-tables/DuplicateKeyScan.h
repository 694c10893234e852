// Finds member names that repeat within one object of a JSON text, which a JSON reader would
// silently collapse to the last value.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

class DuplicateKeyScan {
 public:
  // One line per repeated name: "duplicate row key \"k\"" at the root, "row \"r\": duplicate column
  // \"c\"" inside a row, a path for deeper objects. The text must already be valid JSON.
  static std::vector<std::string> Find(std::string_view text);
};

}  // namespace game
