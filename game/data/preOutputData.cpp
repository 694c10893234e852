/*
 * Builds a record from a row's Category, Code and KorContext cells; engcontext, jpcontext and
 * comment stay empty strings.
 */
#include "game/data/preOutputData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

preOutputData preOutputData::FromRow(const JsonNode& row) {
  preOutputData r;
  r.category = TableReader::Text(row, "Category");
  r.code = TableReader::Text(row, "Code");
  r.korcontext = TableReader::Text(row, "KorContext");
  return r;
}

}  // namespace game
