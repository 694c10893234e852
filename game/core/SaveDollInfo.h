// One doll of DollInfo.json: its slot, name, five parts and threads, hit points, lock flag and the
// accessories it wears by slot name.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/JsonNode.h"

namespace game {

struct SaveDollInfo {
  // Positions of the part and thread codes in the save.
  enum class PART { head = 0, body = 1, ear = 2, leg = 3, tail = 4 };
  static constexpr int kParts = 5;
  // Accessory slot name to the accessory's item code, in the order they were put on.
  using DecoTable = std::vector<std::pair<std::string, int>>;

  int Part(PART part) const { return m_iPartsCodes[static_cast<int>(part)]; }
  int Thread(PART part) const { return m_iThreadCodes[static_cast<int>(part)]; }
  // Normal dolls have -1 hit points; special dolls 0 to 100.
  bool IsSpecial() const { return m_hp >= 0; }
  // The accessory in that slot; none when the slot is empty.
  std::optional<int> Get_Deco(const std::string& slot) const;
  // A slot already worn keeps its place; a new one goes last.
  void Set_Deco(const std::string& slot, int itemCode);
  // False when the slot was empty.
  bool Remove_Deco(const std::string& slot);

  // {"<slot>": [name, 5 parts, 5 threads, "slot,code"..., hp, lock]}.
  JsonNode ToJson() const;
  // Null for an empty array. Missing codes read 0; an accessory entry without a comma or a number
  // is skipped, and the first entry of a slot wins.
  static std::shared_ptr<SaveDollInfo> FromJson(const std::string& slotKey, const JsonNode& stored);

  std::string m_strSlotKey;
  std::string m_strDollName;
  std::vector<int> m_iPartsCodes = std::vector<int>(kParts, 0);
  std::vector<int> m_iThreadCodes = std::vector<int>(kParts, 0);
  int m_hp = -1;
  bool m_isLock = false;
  DecoTable m_decoCodes;
};

}  // namespace game
