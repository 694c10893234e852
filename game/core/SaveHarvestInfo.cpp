/*
 * Turns a record into an array of six values under its slot key and back, matched by position
 * alone.
 */
#include "game/core/SaveHarvestInfo.h"

#include "game/core/SaveRecordJson.h"

namespace game {

JsonNode SaveHarvestInfo::ToJson() const {
  // FromJson reads by index, so reordering these would misread existing saves.
  JsonNode values = JsonNode::Array();
  values.Add(JsonNode(m_iPotCode));
  values.Add(JsonNode(m_iDirtCode));
  values.Add(JsonNode(m_iItemCode));
  values.Add(JsonNode(m_strLevel));
  values.Add(JsonNode(m_strCondition));
  values.Add(JsonNode(m_strLastTime));
  return SaveRecordJson::Entry(m_strSlotKey, values);
}

std::optional<SaveHarvestInfo> SaveHarvestInfo::FromJson(const JsonNode& stored) {
  if (stored.IsNull()) return std::nullopt;
  // The slot key is not among the values, so m_strSlotKey keeps its default here.
  SaveHarvestInfo info;
  info.m_iPotCode = stored[0].AsInt();
  info.m_iDirtCode = stored[1].AsInt();
  info.m_iItemCode = stored[2].AsInt();
  info.m_strLevel = stored[3].Value();
  info.m_strCondition = stored[4].Value();
  info.m_strLastTime = stored[5].Value();
  return info;
}

}  // namespace game
