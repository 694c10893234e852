// The event shop table "JsonEventShop.json": its rows by key, in table order.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/season/MileageItemData.h"

namespace game {

class MileageShopDatabase {
 public:
  static constexpr const char* kTableName = "JsonEventShop.json";
  using Rows = std::vector<std::pair<std::string, MileageItemData>>;

  // (Re)reads the table; a row whose "GiveItem" the catalogue lacks is dropped with a log line.
  void GetData();
  // The row of that key, or none.
  const MileageItemData* Get_Data(const std::string& key) const;
  const Rows& Get_DatabaseDict() const { return m_databaseDict; }
  // Tests and tools hand rows in directly.
  void Set_Rows(Rows rows) { m_databaseDict = std::move(rows); }

 private:
  Rows m_databaseDict;
};

}  // namespace game
