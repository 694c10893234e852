// One ad-gift row of the special shop: the item, how many and its note.
#pragma once
#include <string>

namespace game {

struct SpecialShopData_AD {
  int m_itemCode = 0;
  std::string m_itemCount;
  std::string m_note;
};

}  // namespace game
