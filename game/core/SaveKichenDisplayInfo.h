// One kitchen display of the main save: twelve codes.
#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "game/core/JsonNode.h"

namespace game {

struct SaveKichenDisplayInfo {
  static constexpr size_t kCodes = 12;

  int m_iDisplayNumber = 0;
  std::vector<int> m_iCodes = std::vector<int>(kCodes, 0);

  // {"<display>": [codes]}.
  JsonNode ToJson() const;
  // Twelve codes; none when the stored list holds more.
  static std::optional<SaveKichenDisplayInfo> FromJson(int display, const JsonNode& stored);
};

}  // namespace game
