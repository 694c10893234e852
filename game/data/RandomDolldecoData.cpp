/*
 * Builds a draw-table record from a row, copying five cells as text.
 */
#include "game/data/RandomDolldecoData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

RandomDolldecoData RandomDolldecoData::FromRow(const JsonNode& row) {
  RandomDolldecoData r;
  r.subcategory = TableReader::Text(row, "SubCategory");
  r.itemcode = TableReader::Text(row, "ItemCode");
  r.context = TableReader::Text(row, "Context");
  // The rate stays text, so a draw must convert it before adding or comparing rates.
  r.rate = TableReader::Text(row, "Rate");
  r.note = TableReader::Text(row, "Note");
  return r;
}

}  // namespace game
