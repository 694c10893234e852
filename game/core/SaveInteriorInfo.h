// One placed interior item of InteriorInfo.json, or of a saved interior set.
#pragma once
#include <string>

#include "game/core/JsonNode.h"

namespace game {

struct SaveInteriorInfo {
  int m_iInteriorIndex = 0;
  // -1 for a record not in use.
  int m_iItemCode = -1;
  // "Hall_First" or "Hall_Second"; "" when not in use.
  std::string m_strParent;
  float m_fPosX = 0.0f;
  float m_fPosY = 0.0f;
  bool m_isFixed = false;
  bool m_isUse = false;

  // {"<index>": {"ItemCode", "Parent", "xPos", "yPos", "Fixed", "Use"}}.
  JsonNode ToJson() const;
  // The same without "Fixed", as a saved set keeps it.
  JsonNode ToCustomJson() const;
  // Index 0; a record without "Fixed" reads as not fixed.
  static SaveInteriorInfo FromJson(const JsonNode& stored);

 private:
  JsonNode Record(bool withFixed) const;
};

}  // namespace game
