/*
 * Loads the product table into two process-wide maps, one from item name to its row and one from
 * store id back to item name. IAPDict and ItemCodeList load on demand, but the single lookups do
 * not, so one of those two or SetData has to run before them.
 */
#include "game/online/Database_IAP.h"

#include "engine/core/Log.h"
#include "game/core/JsonManager.h"

namespace game {

std::map<std::string, Database_IAP::IAPData>& Database_IAP::Dict() {
  static std::map<std::string, IAPData> dict;
  return dict;
}

std::map<std::string, std::string>& Database_IAP::Codes() {
  static std::map<std::string, std::string> codes;
  return codes;
}

const std::map<std::string, Database_IAP::IAPData>& Database_IAP::IAPDict() {
  // A failed load leaves the map empty, so the next call tries to read the table again.
  if (Dict().empty()) SetData();
  return Dict();
}

const std::map<std::string, std::string>& Database_IAP::ItemCodeList() {
  // Tests the item map, because a table without store ids leaves Codes empty even after a good
  // load.
  if (Dict().empty()) SetData();
  return Codes();
}

void Database_IAP::SetData() {
  JsonNode root = JsonManager::instance()->Get_JsonData(kTable, true);
  if (root.kind() != JsonNode::Kind::Object) {
    engine::Log::Warning(std::string("Database_IAP: ") + kTable + " is not readable; nothing is sold for money");
    return;
  }
  for (const JsonNode& row : root.Children()) {
    const std::optional<std::string> item = row["itemCode"].AsText();
    // The first row of an item wins and rows without a name are skipped, so a repeated SetData
    // changes no entry already held.
    if (!item || item->empty() || Dict().count(*item)) continue;
    IAPData data;
    data.m_itemCode = item;
    data.m_iapCode = row["iapCode"].AsText();
    data.m_fendrake_iapCode = row["iapCode_fendrake"].AsText();
    data.m_fendrake_price = row["price_fendrake"].AsText();
    data.m_localPrice = row["price"].Value();
    Dict()[*item] = data;
    // A store id already taken keeps pointing to the earlier row's item.
    if (data.m_iapCode) Codes().emplace(*data.m_iapCode, *item);
  }
}

std::string Database_IAP::Get_ItemCode(const std::string& storeId) {
  auto it = Codes().find(storeId);
  return it == Codes().end() ? storeId : it->second;
}

std::string Database_IAP::Get_IAPCode(const std::string& itemName) {
  auto it = Dict().find(itemName);
  // An item whose row has no store id is answered like an unknown one, with its own name.
  return it == Dict().end() || !it->second.m_iapCode ? itemName : *it->second.m_iapCode;
}

void Database_IAP::Get_Fendrake(const std::string& itemName, std::string& productId, std::string& price) {
  auto it = Dict().find(itemName);
  productId = it == Dict().end() ? std::string() : it->second.m_fendrake_iapCode.value_or("");
  price = it == Dict().end() ? std::string() : it->second.m_fendrake_price.value_or("");
}

void Database_IAP::Clear() {
  Dict().clear();
  Codes().clear();
}

}  // namespace game
