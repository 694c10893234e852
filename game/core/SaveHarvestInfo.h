// One harvest slot of HarvestInfo.json.
#pragma once
#include <optional>
#include <string>

#include "game/core/JsonNode.h"

namespace game {

struct SaveHarvestInfo {
  std::string m_strSlotKey;
  int m_iPotCode = 0;
  int m_iDirtCode = 0;
  int m_iItemCode = 0;
  std::string m_strLevel;
  std::string m_strCondition;
  // "yyyyMMddHHmmss".
  std::string m_strLastTime;

  // {"<slot>": [pot, dirt, item, level, condition, last time]}.
  JsonNode ToJson() const;
  // None when nothing is stored; the slot key is left empty.
  static std::optional<SaveHarvestInfo> FromJson(const JsonNode& stored);
};

}  // namespace game
