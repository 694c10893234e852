/*
 * Turns one JSON row into a tutorial record, reading seven text cells by column name and leaving
 * engcontext and jpcontext as the empty strings they start as.
 */
#include "game/data/TutorialDataData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

TutorialDataData TutorialDataData::FromRow(const JsonNode& row) {
  TutorialDataData r;
  r.code = TableReader::Text(row, "Code");
  r.category = TableReader::Text(row, "Category");
  r.talk = TableReader::Text(row, "Talk");
  r.place = TableReader::Text(row, "Place");
  r.delay = TableReader::Text(row, "Delay");
  r.context = TableReader::Text(row, "Context");
  r.note = TableReader::Text(row, "Note");
  return r;
}

}  // namespace game
