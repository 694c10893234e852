// The small JSON shapes every save record is built from: a one-member entry and lists of codes.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/core/JsonNode.h"

namespace game {

class SaveRecordJson {
 public:
  // An object with the one member key -> value, the form every entry write takes.
  static JsonNode Entry(const std::string& key, const JsonNode& value);
  static JsonNode Codes(const std::vector<int>& codes);
  // Each element read as a number; empty for anything that is not a list.
  static std::vector<int> Ints(const JsonNode& list);
  // A stored list read into a record of that many codes, zeros after it; none when it is longer.
  static std::optional<std::vector<int>> FixedCodes(const JsonNode& stored, size_t length);
};

}  // namespace game
