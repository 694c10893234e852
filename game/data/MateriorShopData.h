// One row of the material shop table (JsonShopData_Materior.json).
#pragma once
#include <string>

#include "game/data/ShopItemColumns.h"

namespace game {

class JsonNode;

struct MateriorShopData : ShopItemColumns {
  std::string categoryoutput;
  std::string subcategoryoutput;

  // The record of one table row, each cell read by its column's name.
  static MateriorShopData FromRow(const JsonNode& row);

  std::string& Categoryoutput() { return categoryoutput; }
  const std::string& Categoryoutput() const { return categoryoutput; }
  std::string& Subcategoryoutput() { return subcategoryoutput; }
  const std::string& Subcategoryoutput() const { return subcategoryoutput; }
};

}  // namespace game
