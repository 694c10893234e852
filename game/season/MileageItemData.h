// One row of the event shop table: what a slot grants, for how much event currency, at which rarity.
#pragma once
#include <string>

namespace game {

struct MileageItemData {
  int m_itemCode = 0;
  int m_itemCount = 0;
  int m_priceCount = 0;
  // The rarity letter in lower case ("s" to "e"); any other text is never drawn.
  std::string m_rate;
};

}  // namespace game
