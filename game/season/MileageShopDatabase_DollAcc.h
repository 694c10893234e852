// The doll-accessory mileage table "JsonDollDecoMileShopData.json": its rows by slot, in table order.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/season/MileageItemData_DollAcc.h"

namespace game {

class MileageShopDatabase_DollAcc {
 public:
  static constexpr const char* kTableName = "JsonDollDecoMileShopData.json";
  using Rows = std::vector<MileageItemData_DollAcc>;

  void Init();
  void GetData();
  // The rows of a slot, or none; reads the table first when it was never read.
  const Rows* Get_Data(const std::string& slot);
  const std::map<std::string, Rows>& Get_DatabaseDict() const { return m_databaseDict; }
  // Tests hand rows in directly.
  void Set_Rows(std::map<std::string, Rows> rows) {
    m_databaseDict = std::move(rows);
    m_isInit = true;
  }

 private:
  std::map<std::string, Rows> m_databaseDict;
  bool m_isInit = false;
};

}  // namespace game
