/*
 * Copies a row's "Code" and "Context" cells into a record; a missing column leaves empty text.
 */
#include "game/data/TermsOfServiceData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

TermsOfServiceData TermsOfServiceData::FromRow(const JsonNode& row) {
  TermsOfServiceData r;
  r.code = TableReader::Text(row, "Code");
  r.context = TableReader::Text(row, "Context");
  return r;
}

}  // namespace game
