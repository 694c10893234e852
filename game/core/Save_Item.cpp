/*
 * Builds an "ItemInfo" record whose getters throw, which makes the inherited Save_DataInfo throw
 * before its write is entered.
 */
#include "game/core/Save_Item.h"

#include <stdexcept>

namespace game {

Save_Item::Save_Item(const std::string& key) : Save_Info("ItemInfo", key, "") {}

Save_Info* Save_Item::Get_SaveData() { throw std::logic_error("Save_Item: not implemented"); }

JsonNode Save_Item::Get_JsonInfo() { throw std::logic_error("Save_Item: not implemented"); }

}  // namespace game
