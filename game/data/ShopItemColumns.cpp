/*
 * Fills the shared shop columns of an existing record from a table row.
 */
#include "game/data/ShopItemColumns.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

// Overwrites only the eight fields below; temp, type, sellprice and isuse keep what they held
// before.
void ShopItemColumns::ReadItemColumns(const JsonNode& row) {
  itemcode = TableReader::Text(row, "ItemCode");
  subinfo = TableReader::Text(row, "SubInfo");
  pricetype = TableReader::Text(row, "PriceType");
  // The one cell split into a list of texts.
  price = TableReader::Split(TableReader::Text(row, "Price"));
  colortint = TableReader::Text(row, "ColorTint");
  prerequisite = TableReader::Text(row, "Prerequisite");
  note = TableReader::Text(row, "Note");
  comment = TableReader::Text(row, "Comment");
}

}  // namespace game
