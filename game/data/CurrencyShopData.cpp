#include "game/data/CurrencyShopData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

CurrencyShopData CurrencyShopData::FromRow(const JsonNode& row) {
  CurrencyShopData r;
  r.itemcode = TableReader::Text(row, "ItemCode");
  r.categoryoutput = TableReader::Split(TableReader::Text(row, "CategoryOutput"));
  r.subcategoryoutput = TableReader::Split(TableReader::Text(row, "SubCategoryOutput"));
  r.subinfo = TableReader::Text(row, "SubInfo");
  r.pricetype = TableReader::Text(row, "PriceType");
  r.price = TableReader::Split(TableReader::Text(row, "Price"));
  r.sellprice = TableReader::Text(row, "SellPrice");
  r.colortint = TableReader::Text(row, "ColorTint");
  r.prerequisite = TableReader::Text(row, "Prerequisite");
  r.note = TableReader::Text(row, "Note");
  r.comment = TableReader::Text(row, "Comment");
  return r;
}

}  // namespace game
