/*
 * Loads the doll-accessory rows grouped by slot, reading the table on first need through Init or
 * Get_Data. Item names become catalogue codes during the load, so the item catalogue has to be
 * filled beforehand.
 */
#include "game/season/MileageShopDatabase_DollAcc.h"

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/data/TableReader.h"

namespace game {

void MileageShopDatabase_DollAcc::Init() {
  if (!m_isInit) GetData();
}

void MileageShopDatabase_DollAcc::GetData() {
  // Set before the read, so a table that cannot be read is not tried again by Init or Get_Data;
  // only a direct GetData call reads it anew.
  m_isInit = true;
  m_databaseDict.clear();
  const auto table = TableReader::Read(kTableName);
  if (!table) {
    engine::Log::Error(std::string("DollMileageShop: the table ") + kTableName + " cannot be read; the shop offers nothing");
    return;
  }
  for (const TableReader::Row& row : *table) {
    const std::string name = TableReader::Text(row.cells, "Item");
    const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(name);
    if (!item) {
      engine::Log::Info("아이템 variableName이 틀린 것 같아 !! " + name);
      continue;
    }
    MileageItemData_DollAcc data;
    data.m_itemCode = item->m_iItemCode;
    data.m_priceCount = TableReader::WholeNumber(TableReader::Text(row.cells, "Price")).value_or(0);
    data.m_slot = TableReader::Text(row.cells, "slot");
    data.m_season = TableReader::Text(row.cells, "Sesson");
    m_databaseDict[data.m_slot].push_back(data);
  }
}

const MileageShopDatabase_DollAcc::Rows* MileageShopDatabase_DollAcc::Get_Data(const std::string& slot) {
  if (m_databaseDict.empty() && !m_isInit) GetData();
  const auto found = m_databaseDict.find(slot);
  // The rows stay owned by the map, and the pointer must not be kept across GetData or Set_Rows.
  return found == m_databaseDict.end() ? nullptr : &found->second;
}

}  // namespace game
