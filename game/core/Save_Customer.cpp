/*
 * Builds a "CustomerInfo" record whose getters throw, so the inherited Save_DataInfo throws too,
 * before its write is entered.
 */
#include "game/core/Save_Customer.h"

#include <stdexcept>

namespace game {

Save_Customer::Save_Customer(const std::string& key) : Save_Info("CustomerInfo", key, "") {}

Save_Info* Save_Customer::Get_SaveData() { throw std::logic_error("Save_Customer: not implemented"); }

JsonNode Save_Customer::Get_JsonInfo() { throw std::logic_error("Save_Customer: not implemented"); }

}  // namespace game
