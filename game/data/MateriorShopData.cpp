/*
 * Builds a material shop record, taking the shared item columns first and then its own.
 */
#include "game/data/MateriorShopData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

MateriorShopData MateriorShopData::FromRow(const JsonNode& row) {
  MateriorShopData r;
  r.ReadItemColumns(row);
  r.categoryoutput = TableReader::Text(row, "CategoryOutput");
  r.subcategoryoutput = TableReader::Text(row, "SubCategoryOutput");
  // The field is inherited, but this later assignment decides its final value.
  r.type = TableReader::Text(row, "Type");
  return r;
}

}  // namespace game
