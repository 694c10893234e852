/*
 * Builds a special-shop record from a table row, splitting the price and count cells into lists
 * and copying the rest as text.
 */
#include "game/data/SpecialShopData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

SpecialShopData SpecialShopData::FromRow(const JsonNode& row) {
  SpecialShopData r;
  r.itemcode = TableReader::Text(row, "ItemCode");
  r.category = TableReader::Text(row, "Category");
  // The column says "Spec" where the field says "spe"; the heart price below does the same.
  r.spedollarprice = TableReader::Split(TableReader::Text(row, "SpecDollarPrice"));
  r.dollarcount = TableReader::Split(TableReader::Text(row, "DollarCount"));
  r.speheartprice = TableReader::Split(TableReader::Text(row, "SpecHeartPrice"));
  r.heartcount = TableReader::Split(TableReader::Text(row, "HeartCount"));
  r.note = TableReader::Text(row, "Note");
  r.comment = TableReader::Text(row, "Comment");
  return r;
}

}  // namespace game
