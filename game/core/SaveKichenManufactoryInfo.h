// The kitchen manufactory of the main save: the cup code followed by up to five material codes.
#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "game/core/JsonNode.h"

namespace game {

struct SaveKichenManufactoryInfo {
  static constexpr size_t kMaterials = 5;

  std::vector<int> m_iManufactoryCodes = std::vector<int>(kMaterials + 1, 0);

  // The cup, then the materials, then zeros; none for more than five materials.
  static std::optional<SaveKichenManufactoryInfo> Of(int cupCode, const std::vector<int>& materials);
  // {"Manufactory": [codes]}.
  JsonNode ToJson() const;
  // Every stored code, however many.
  static SaveKichenManufactoryInfo FromJson(const JsonNode& stored);
};

}  // namespace game
