#include "game/data/MateriorShopData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

MateriorShopData MateriorShopData::FromRow(const JsonNode& row) {
  MateriorShopData r;
  r.itemcode = TableReader::Text(row, "ItemCode");
  r.categoryoutput = TableReader::Text(row, "CategoryOutput");
  r.subcategoryoutput = TableReader::Text(row, "SubCategoryOutput");
  r.subinfo = TableReader::Text(row, "SubInfo");
  r.type = TableReader::Text(row, "Type");
  r.pricetype = TableReader::Text(row, "PriceType");
  r.price = TableReader::Split(TableReader::Text(row, "Price"));
  r.colortint = TableReader::Text(row, "ColorTint");
  r.prerequisite = TableReader::Text(row, "Prerequisite");
  r.note = TableReader::Text(row, "Note");
  r.comment = TableReader::Text(row, "Comment");
  return r;
}

}  // namespace game
