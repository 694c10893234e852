/*
 * Converts one item's saved state to and from JSON. The item code is the entry's key and is not
 * repeated inside the record, so FromJson has to be given it.
 */
#include "game/core/SaveItemInfo.h"

#include <string>

#include "game/core/SaveRecordJson.h"

namespace game {

JsonNode SaveItemInfo::ToJson() const {
  JsonNode record = JsonNode::Object();
  record.Set("Count", JsonNode(m_iItemCount));
  record.Set("Buying", JsonNode(m_isBuying));
  record.Set("Enduarance", JsonNode(m_iEnduarance));
  return SaveRecordJson::Entry(std::to_string(m_iItemCode), record);
}

std::optional<SaveItemInfo> SaveItemInfo::FromJson(int itemCode, const JsonNode& stored) {
  if (!stored.IsObject()) return std::nullopt;
  return SaveItemInfo{itemCode, stored["Count"].AsInt(), stored["Buying"].AsBool(), stored["Enduarance"].AsInt()};
}

}  // namespace game
