/*
 * Converts one mini-quest's counts to and from its entry in the save.
 */
#include "game/core/MiniQuestSaveInfo.h"

#include "game/core/SaveRecordJson.h"

namespace game {

JsonNode MiniQuestSaveInfo::ToJson() const {
  JsonNode record = JsonNode::Object();
  record.Set("Code", JsonNode(m_code));
  record.Set("Count", JsonNode(m_count));
  record.Set("Clear", JsonNode(m_clearCount));
  return SaveRecordJson::Entry(m_code, record);
}

// The code argument serves only when nothing is stored; otherwise the code comes from the record
// itself.
MiniQuestSaveInfo MiniQuestSaveInfo::FromJson(const std::string& code, const JsonNode& stored) {
  if (stored.IsNull()) return MiniQuestSaveInfo{code, 0, 0};
  return MiniQuestSaveInfo{stored["Code"].Value(), stored["Count"].AsInt(), stored["Clear"].AsInt()};
}

}  // namespace game
