// One row of the currency shop table (JsonShopData_CurrencyShop.json); the store merges the
// later rows of an item into the first one's category lists.
#pragma once
#include <string>
#include <vector>

#include "game/data/ShopItemColumns.h"

namespace game {

class JsonNode;

struct CurrencyShopData : ShopItemColumns {
  std::vector<std::string> categoryoutput;
  std::vector<std::string> subcategoryoutput;

  // The record of one table row, each cell read by its column's name.
  static CurrencyShopData FromRow(const JsonNode& row);

  std::vector<std::string>& Categoryoutput() { return categoryoutput; }
  const std::vector<std::string>& Categoryoutput() const { return categoryoutput; }
  std::vector<std::string>& Subcategoryoutput() { return subcategoryoutput; }
  const std::vector<std::string>& Subcategoryoutput() const { return subcategoryoutput; }
};

}  // namespace game
