/*
 * Converts one kitchen display to and from JSON, with the display number as the key and
 * SaveRecordJson handling the code list.
 */
#include "game/core/SaveKichenDisplayInfo.h"

#include <string>

#include "game/core/SaveRecordJson.h"

namespace game {

JsonNode SaveKichenDisplayInfo::ToJson() const {
  return SaveRecordJson::Entry(std::to_string(m_iDisplayNumber), SaveRecordJson::Codes(m_iCodes));
}

std::optional<SaveKichenDisplayInfo> SaveKichenDisplayInfo::FromJson(int display, const JsonNode& stored) {
  std::optional<std::vector<int>> codes = SaveRecordJson::FixedCodes(stored, kCodes);
  // An unusable list is passed on as none.
  if (!codes) return std::nullopt;
  return SaveKichenDisplayInfo{display, std::move(*codes)};
}

}  // namespace game
