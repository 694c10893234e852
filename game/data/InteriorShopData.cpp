/*
 * Builds an interior shop record from one JSON table row, reading eight named columns as text and
 * leaving the record's other fields empty.
 */
#include "game/data/InteriorShopData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

InteriorShopData InteriorShopData::FromRow(const JsonNode& row) {
  InteriorShopData r;
  r.itemcode = TableReader::Text(row, "ItemCode");
  r.categoryoutput = TableReader::Text(row, "CategoryOutput");
  r.subinfo = TableReader::Text(row, "SubInfo");
  r.type = TableReader::Text(row, "Type");
  r.pricetype = TableReader::Text(row, "PriceType");
  // The price is copied as text, not parsed here.
  r.price = TableReader::Text(row, "Price");
  r.note = TableReader::Text(row, "Note");
  r.comment = TableReader::Text(row, "Comment");
  return r;
}

}  // namespace game
