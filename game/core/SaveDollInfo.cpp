/*
 * Keeps a doll's accessories as an ordered list of slot and code pairs and converts the doll to
 * and from a flat JSON array. Values in that array are found by position alone, so ToJson and
 * FromJson must change together. The accessories in the middle vary in number, which is why the
 * last two values are located from the end.
 */
#include "game/core/SaveDollInfo.h"

#include <algorithm>

#include "game/core/SaveRecordJson.h"
#include "game/data/TableReader.h"

namespace game {

std::optional<int> SaveDollInfo::Get_Deco(const std::string& slot) const {
  for (const auto& [name, code] : m_decoCodes) {
    if (name == slot) return code;
  }
  return std::nullopt;
}

void SaveDollInfo::Set_Deco(const std::string& slot, int itemCode) {
  for (auto& [name, code] : m_decoCodes) {
    if (name == slot) {
      code = itemCode;
      return;
    }
  }
  m_decoCodes.emplace_back(slot, itemCode);
}

bool SaveDollInfo::Remove_Deco(const std::string& slot) {
  auto it = std::find_if(m_decoCodes.begin(), m_decoCodes.end(), [&](const auto& e) { return e.first == slot; });
  if (it == m_decoCodes.end()) return false;
  m_decoCodes.erase(it);
  return true;
}

JsonNode SaveDollInfo::ToJson() const {
  JsonNode values = JsonNode::Array();
  values.Add(JsonNode(m_strDollName));
  // Short code lists are padded with 0, because the threads must start at index 6 and the
  // accessories at 11.
  for (int i = 0; i < kParts; ++i) values.Add(JsonNode(i < static_cast<int>(m_iPartsCodes.size()) ? m_iPartsCodes[i] : 0));
  for (int i = 0; i < kParts; ++i) values.Add(JsonNode(i < static_cast<int>(m_iThreadCodes.size()) ? m_iThreadCodes[i] : 0));
  for (const auto& [slot, code] : m_decoCodes) values.Add(JsonNode(slot + "," + std::to_string(code)));
  values.Add(JsonNode(m_hp));
  values.Add(JsonNode(m_isLock));
  return SaveRecordJson::Entry(m_strSlotKey, values);
}

std::shared_ptr<SaveDollInfo> SaveDollInfo::FromJson(const std::string& slotKey, const JsonNode& stored) {
  const int n = stored.Count();
  if (n == 0) return nullptr;
  auto info = std::make_shared<SaveDollInfo>();
  info->m_strSlotKey = slotKey;
  info->m_strDollName = stored[0].Value();
  for (int i = 0; i < kParts; ++i) {
    info->m_iPartsCodes[i] = stored[1 + i].AsInt();
    info->m_iThreadCodes[i] = stored[1 + kParts + i].AsInt();
  }
  // Accessories sit between the threads and the last two values.
  if (n > 13) {
    // Without accessories the array has 1 + 5 + 5 + 2 = 13 values. With n = 15 the loop reads 11
    // and 12, leaving 13 for the hit points and 14 for the lock.
    for (int i = 1 + 2 * kParts; i <= n - 3; ++i) {
      const std::vector<std::string> fields = TableReader::Split(stored[i].Value());
      if (fields.size() < 2) continue;
      const std::optional<int> code = TableReader::WholeNumber(fields[1]);
      if (!code || info->Get_Deco(fields[0])) continue;
      info->m_decoCodes.emplace_back(fields[0], *code);
    }
  }
  // A lone value is just the name: n - 2 would be -1, so m_hp keeps its default of -1, a normal
  // doll.
  if (n >= 2) info->m_hp = stored[n - 2].AsInt();
  info->m_isLock = stored[n - 1].AsBool();
  return info;
}

}  // namespace game
