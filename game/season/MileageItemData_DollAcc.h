// One row of the doll-accessory mileage table: the accessory, its price in tags, its slot and season.
#pragma once
#include <string>

namespace game {

struct MileageItemData_DollAcc {
  int m_itemCode = 0;
  int m_priceCount = 0;
  std::string m_slot;
  std::string m_season;
};

}  // namespace game
