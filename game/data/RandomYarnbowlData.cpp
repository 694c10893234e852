/*
 * Builds a yarn-bowl record from a table row, copying six cells as text.
 */
#include "game/data/RandomYarnbowlData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

RandomYarnbowlData RandomYarnbowlData::FromRow(const JsonNode& row) {
  RandomYarnbowlData r;
  r.category = TableReader::Text(row, "Category");
  r.subcategory = TableReader::Text(row, "SubCategory");
  r.itemcode = TableReader::Text(row, "ItemCode");
  r.rate = TableReader::Text(row, "Rate");
  r.count = TableReader::Text(row, "Count");
  // The column name is spelled "Sesson" and has to match the table's key.
  r.sesson = TableReader::Text(row, "Sesson");
  return r;
}

}  // namespace game
