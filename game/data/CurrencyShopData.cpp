/*
 * Builds a currency shop record: the inherited ReadItemColumns takes the shared columns first,
 * then the category cells are split into lists and the price is copied.
 */
#include "game/data/CurrencyShopData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

CurrencyShopData CurrencyShopData::FromRow(const JsonNode& row) {
  CurrencyShopData r;
  r.ReadItemColumns(row);
  r.categoryoutput = TableReader::Split(TableReader::Text(row, "CategoryOutput"));
  r.subcategoryoutput = TableReader::Split(TableReader::Text(row, "SubCategoryOutput"));
  r.sellprice = TableReader::Text(row, "SellPrice");
  return r;
}

}  // namespace game
