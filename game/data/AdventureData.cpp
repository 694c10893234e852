/*
 * Turns one adventure table row into an AdventureData record held by value. Most cells are copied
 * as text, and each of the five gain item columns is paired with a count column that becomes a
 * list of text pieces.
 */
#include "game/data/AdventureData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

AdventureData AdventureData::FromRow(const JsonNode& row) {
  AdventureData r;
  r.code = TableReader::Text(row, "Code");
  r.subinfo = TableReader::Text(row, "Subinfo");
  r.adventurename = TableReader::Text(row, "AdventureName");
  r.context = TableReader::Text(row, "Context");
  r.time = TableReader::Text(row, "Time");
  r.hp = TableReader::Text(row, "Hp");
  r.gainitem1 = TableReader::Text(row, "GainItem1");
  // The cell is tested before it is split, so an empty cell gives a list of size zero whatever
  // Split returns for empty text. The other four counts follow the same pattern.
  if (!TableReader::Text(row, "GainItem1Count").empty()) r.gainitem1count = TableReader::Split(TableReader::Text(row, "GainItem1Count"));
  r.gainitem2 = TableReader::Text(row, "GainItem2");
  if (!TableReader::Text(row, "GainItem2Count").empty()) r.gainitem2count = TableReader::Split(TableReader::Text(row, "GainItem2Count"));
  r.gainitem3 = TableReader::Text(row, "GainItem3");
  if (!TableReader::Text(row, "GainItem3Count").empty()) r.gainitem3count = TableReader::Split(TableReader::Text(row, "GainItem3Count"));
  r.gainitem4 = TableReader::Text(row, "GainItem4");
  if (!TableReader::Text(row, "GainItem4Count").empty()) r.gainitem4count = TableReader::Split(TableReader::Text(row, "GainItem4Count"));
  r.gainitem5 = TableReader::Text(row, "GainItem5");
  if (!TableReader::Text(row, "GainItem5Count").empty()) r.gainitem5count = TableReader::Split(TableReader::Text(row, "GainItem5Count"));
  r.note = TableReader::Text(row, "Note");
  return r;
}

}  // namespace game
