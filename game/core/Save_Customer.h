// An old customer-seat record type that nothing creates; kept for the names the save code carries.
#pragma once
#include <string>

#include "game/core/JsonNode.h"
#include "game/core/Save_Info.h"

namespace game {

class Save_Customer : public Save_Info {
 public:
  // File name "CustomerInfo".
  explicit Save_Customer(const std::string& key);

  // Both fail outright: the type was never finished.
  Save_Info* Get_SaveData() override;
  JsonNode Get_JsonInfo() override;

  JsonNode m_json;
  std::string m_strJsonKey;
  int m_iBookOpen = 0;
  int m_iItemCode = 0;
};

}  // namespace game
