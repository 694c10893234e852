// The saved state of one item in ItemInfo.json.
#pragma once
#include <optional>

#include "game/core/JsonNode.h"

namespace game {

struct SaveItemInfo {
  int m_iItemCode = 0;
  int m_iItemCount = 0;
  bool m_isBuying = false;
  int m_iEnduarance = 0;

  // {"<code>": {"Count", "Buying", "Enduarance"}}.
  JsonNode ToJson() const;
  // The record stored for the code; none when its entry is not an object.
  static std::optional<SaveItemInfo> FromJson(int itemCode, const JsonNode& stored);
};

}  // namespace game
