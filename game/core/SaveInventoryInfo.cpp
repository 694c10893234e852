/*
 * Converts one tray slot to and from JSON, with the slot number as the key and SaveRecordJson
 * handling the code list.
 */
#include "game/core/SaveInventoryInfo.h"

#include <string>

#include "game/core/SaveRecordJson.h"

namespace game {

JsonNode SaveInventoryInfo::ToJson() const {
  return SaveRecordJson::Entry(std::to_string(m_iInventoryNumber), SaveRecordJson::Codes(m_iCodes));
}

std::optional<SaveInventoryInfo> SaveInventoryInfo::FromJson(int slot, const JsonNode& stored) {
  std::optional<std::vector<int>> codes = SaveRecordJson::FixedCodes(stored, kCodes);
  // An unusable list is passed on as none.
  if (!codes) return std::nullopt;
  return SaveInventoryInfo{slot, std::move(*codes)};
}

}  // namespace game
