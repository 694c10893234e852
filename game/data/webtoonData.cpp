/*
 * Builds a cut-scene frame from one JSON row, copying each cell as text.
 */
#include "game/data/webtoonData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

webtoonData webtoonData::FromRow(const JsonNode& row) {
  webtoonData r;
  r.code = TableReader::Text(row, "Code");
  r.need = TableReader::Text(row, "Need");
  r.image = TableReader::Text(row, "Image");
  // Only the Kor columns are read; the eng and jp script fields stay empty strings.
  r.script1kor = TableReader::Text(row, "Script1Kor");
  r.script2kor = TableReader::Text(row, "Script2Kor");
  r.script3kor = TableReader::Text(row, "Script3Kor");
  r.script4kor = TableReader::Text(row, "Script4Kor");
  r.note = TableReader::Text(row, "Note");
  return r;
}

}  // namespace game
