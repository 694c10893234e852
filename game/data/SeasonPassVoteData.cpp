/*
 * Builds a season-vote record from a table row. Both overloads share one reading path, and they
 * differ only in whether the title and content codes are replaced by texts.
 */
#include "game/data/SeasonPassVoteData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

SeasonPassVoteData SeasonPassVoteData::FromRow(const JsonNode& row) {
  // The identity resolver leaves the title and content fields holding their codes.
  return FromRow(row, [](const std::string& code) { return code; });
}

SeasonPassVoteData SeasonPassVoteData::FromRow(const JsonNode& row, const std::function<std::string(const std::string&)>& resolve) {
  SeasonPassVoteData r;
  r.variablecode = TableReader::Text(row, "VariableCode");
  // This column name starts in lower case, unlike its neighbours.
  r.state = TableReader::Text(row, "state");
  r.sessoncode = TableReader::Text(row, "SessonCode");
  r.image = TableReader::Text(row, "Image");
  r.titlecodekor = resolve(TableReader::Text(row, "TitleCodeKor"));
  r.contentcodekor = resolve(TableReader::Text(row, "ContentCodeKor"));
  r.color = TableReader::Text(row, "Color");
  return r;
}

}  // namespace game
