/*
 * Turns one placed interior item into a JSON entry keyed by its index, and reads such a record
 * back. Both writers go through Record, so the full form and the saved-set form differ by "Fixed"
 * alone.
 */
#include "game/core/SaveInteriorInfo.h"

#include "game/core/SaveRecordJson.h"

namespace game {

JsonNode SaveInteriorInfo::Record(bool withFixed) const {
  JsonNode record = JsonNode::Object();
  record.Set("ItemCode", JsonNode(m_iItemCode));
  record.Set("Parent", JsonNode(m_strParent));
  record.Set("xPos", JsonNode(m_fPosX));
  record.Set("yPos", JsonNode(m_fPosY));
  if (withFixed) record.Set("Fixed", JsonNode(m_isFixed));
  record.Set("Use", JsonNode(m_isUse));
  return SaveRecordJson::Entry(std::to_string(m_iInteriorIndex), record);
}

JsonNode SaveInteriorInfo::ToJson() const { return Record(true); }

JsonNode SaveInteriorInfo::ToCustomJson() const { return Record(false); }

SaveInteriorInfo SaveInteriorInfo::FromJson(const JsonNode& stored) {
  SaveInteriorInfo info;
  // The index is the key outside the stored value and cannot be read from it, so a caller that
  // needs it has to number the record.
  info.m_iInteriorIndex = 0;
  info.m_iItemCode = stored["ItemCode"].AsInt();
  info.m_strParent = stored["Parent"].Value();
  info.m_fPosX = stored["xPos"].AsFloat();
  info.m_fPosY = stored["yPos"].AsFloat();
  info.m_isFixed = stored["Fixed"].Value().empty() ? false : stored["Fixed"].AsBool();
  info.m_isUse = stored["Use"].AsBool();
  return info;
}

}  // namespace game
