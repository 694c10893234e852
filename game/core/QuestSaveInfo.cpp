/*
 * Converts a quest record to and from its JSON entry. Both count lists travel as comma-joined
 * text, written by JoinCounts and read back by ParseCounts. One bad count rejects the whole
 * record, so a caller never gets a quest with only part of its counts.
 */
#include "game/core/QuestSaveInfo.h"

#include "engine/core/Log.h"
#include "game/core/SaveRecordJson.h"
#include "game/data/TableReader.h"

namespace game {

namespace {

// {5, 3} becomes "5,3". An absent list and an empty one both become the empty text, so an empty
// list reads back as none.
std::string JoinCounts(const std::optional<std::vector<int>>& counts) {
  if (!counts) return "";
  std::string out;
  for (size_t i = 0; i < counts->size(); ++i) out += (i ? "," : "") + std::to_string((*counts)[i]);
  return out;
}

// The empty text is none. False when a field is not a number.
bool ParseCounts(const std::string& text, std::optional<std::vector<int>>& out) {
  // Cleared first and filled only after the last field has parsed: "5,x" returns false with out at
  // none, not holding the 5.
  out.reset();
  if (text.empty()) return true;
  std::vector<int> counts;
  for (const std::string& field : TableReader::Split(text)) {
    std::optional<int> n = TableReader::WholeNumber(field);
    if (!n) return false;
    counts.push_back(*n);
  }
  out = std::move(counts);
  return true;
}

}  // namespace

JsonNode QuestSaveInfo::ToJson() const {
  JsonNode record = JsonNode::Object();
  record.Set("QuestCode", JsonNode(m_strCode));
  record.Set("DestTime", JsonNode(m_strTime));
  record.Set("CompleteCount", JsonNode(m_iCompleteCount));
  record.Set("Number", JsonNode(m_iNumber));
  record.Set("RequireCounts", JsonNode(JoinCounts(m_iRequireCount)));
  record.Set("CurrentCounts", JsonNode(JoinCounts(m_iCurrentCount)));
  // The code is stored twice, as the entry's key and as "QuestCode"; FromJson reads only the
  // latter.
  return SaveRecordJson::Entry(m_strCode, record);
}

std::optional<QuestSaveInfo> QuestSaveInfo::FromJson(const JsonNode& stored) {
  QuestSaveInfo info;
  info.m_strCode = stored["QuestCode"].Value();
  info.m_strTime = stored["DestTime"].Value();
  info.m_iNumber = stored["Number"].AsInt();
  info.m_iCompleteCount = stored["CompleteCount"].AsInt();
  if (!ParseCounts(stored["CurrentCounts"].Value(), info.m_iCurrentCount) ||
      !ParseCounts(stored["RequireCounts"].Value(), info.m_iRequireCount)) {
    engine::Log::Error("SaveManager: quest " + info.m_strCode + " holds counts that are not numbers; not read");
    return std::nullopt;
  }
  return info;
}

}  // namespace game
