// One seat of CustomerInfo.json; the hall gives the fields their meaning.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/core/JsonNode.h"

namespace game {

struct SaveCustomerInfo {
  static constexpr size_t kDollCodes = 10;

  int m_iCustomer = 0;
  std::string m_strState;
  // Seconds already spent.
  float m_fTimeDelta = 0.0f;
  int m_iOrderCode = 0;
  int m_iCupCode = 0;
  int m_iTeaCode = 0;
  int m_iMenuPrice = 0;
  std::string m_strDollSlotCode;
  std::string m_strDollName;
  // Ten codes; none when the stored seat had no "DollCodes" (such a record cannot be stored).
  std::optional<std::vector<int>> m_iDollCodes;

  // Customer 0, empty texts, zero codes and time, ten zero doll codes.
  static SaveCustomerInfo Empty();
  // {"<seat>": {...}}; none when the record has no doll codes.
  JsonNode ToJson(int seat) const;
  // A seat without "MenuPrice" reads price 0; more than ten doll codes are cut to ten, logged.
  static SaveCustomerInfo FromJson(int seat, const JsonNode& stored);
};

}  // namespace game
