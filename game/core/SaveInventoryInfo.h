// One tray slot of the main save: the cup code, the tea code and eight zeros (ten zeros when empty).
#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "game/core/JsonNode.h"

namespace game {

struct SaveInventoryInfo {
  static constexpr size_t kCodes = 10;

  int m_iInventoryNumber = 0;
  std::vector<int> m_iCodes = std::vector<int>(kCodes, 0);

  // {"<slot>": [codes]}.
  JsonNode ToJson() const;
  // Ten codes; none when the stored list holds more.
  static std::optional<SaveInventoryInfo> FromJson(int slot, const JsonNode& stored);
};

}  // namespace game
