/*
 * Builds, writes and reads the manufactory's code list, whose first place belongs to the cup.
 */
#include "game/core/SaveKichenManufactoryInfo.h"

#include <algorithm>

#include "game/core/SaveRecordJson.h"

namespace game {

std::optional<SaveKichenManufactoryInfo> SaveKichenManufactoryInfo::Of(int cupCode, const std::vector<int>& materials) {
  // Keeps the copy below inside the six places. Cup 7 with materials {3, 4} gives {7, 3, 4, 0, 0,
  // 0}.
  if (materials.size() > kMaterials) return std::nullopt;
  SaveKichenManufactoryInfo info;
  info.m_iManufactoryCodes[0] = cupCode;
  std::copy(materials.begin(), materials.end(), info.m_iManufactoryCodes.begin() + 1);
  return info;
}

JsonNode SaveKichenManufactoryInfo::ToJson() const {
  return SaveRecordJson::Entry("Manufactory", SaveRecordJson::Codes(m_iManufactoryCodes));
}

SaveKichenManufactoryInfo SaveKichenManufactoryInfo::FromJson(const JsonNode& stored) {
  return SaveKichenManufactoryInfo{SaveRecordJson::Ints(stored)};
}

}  // namespace game
