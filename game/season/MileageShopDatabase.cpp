/*
 * Loads the event shop rows into a vector, which keeps table order at the cost of a linear search
 * by key. Each item name is resolved to its catalogue code while loading, so ItemManager must have
 * its items before GetData runs.
 */
#include "game/season/MileageShopDatabase.h"

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/data/TableReader.h"

namespace game {

void MileageShopDatabase::GetData() {
  m_databaseDict.clear();
  const auto table = TableReader::Read(kTableName);
  if (!table) {
    engine::Log::Error(std::string("MileageShop: the table ") + kTableName + " cannot be read; the shop offers nothing");
    return;
  }
  for (const TableReader::Row& row : *table) {
    const std::string name = TableReader::Text(row.cells, "GiveItem");
    const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(name);
    if (!item) {
      engine::Log::Info("아이템 variableName이 틀린 것 같아 !! " + name);
      continue;
    }
    // The first usable row of a key wins. A row dropped above for its item does not take the key,
    // so a later one may.
    if (Get_Data(row.id)) continue;
    MileageItemData data;
    data.m_itemCode = item->m_iItemCode;
    data.m_itemCount = TableReader::WholeNumber(TableReader::Text(row.cells, "GiveItemCount")).value_or(0);
    data.m_priceCount = TableReader::WholeNumber(TableReader::Text(row.cells, "Price")).value_or(0);
    data.m_rate = TableReader::Text(row.cells, "Rate");
    m_databaseDict.emplace_back(row.id, data);
  }
}

// The pointer refers into the vector, so it is valid only until GetData or Set_Rows replaces the
// rows.
const MileageItemData* MileageShopDatabase::Get_Data(const std::string& key) const {
  for (const auto& entry : m_databaseDict)
    if (entry.first == key) return &entry.second;
  return nullptr;
}

}  // namespace game
