// One mini-quest of MiniQuestInfo.json.
#pragma once
#include <string>

#include "game/core/JsonNode.h"

namespace game {

struct MiniQuestSaveInfo {
  std::string m_code;
  int m_count = 0;
  int m_clearCount = 0;

  // {"<code>": {"Code", "Count", "Clear"}}.
  JsonNode ToJson() const;
  // One not stored reads with zero counts under the asked code.
  static MiniQuestSaveInfo FromJson(const std::string& code, const JsonNode& stored);
};

}  // namespace game
