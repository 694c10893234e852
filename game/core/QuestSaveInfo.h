// One quest of QuestInfo.json; its counts are stored as text such as "5,3".
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/JsonNode.h"

namespace game {

struct QuestSaveInfo {
  std::string m_strCode;
  std::string m_strTime;
  int m_iCompleteCount = 0;
  int m_iNumber = 0;
  std::optional<std::vector<int>> m_iRequireCount;
  std::optional<std::vector<int>> m_iCurrentCount;

  // {"<code>": {"QuestCode", "DestTime", "CompleteCount", "Number", "RequireCounts", "CurrentCounts"}};
  // counts not stored are the empty text.
  JsonNode ToJson() const;
  // None (logged) when a stored count is not a number.
  static std::optional<QuestSaveInfo> FromJson(const JsonNode& stored);
};

}  // namespace game
