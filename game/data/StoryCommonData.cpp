/*
 * Builds one story record from a table row, reading each cell by column name through TableReader.
 * A column the row lacks gives empty text rather than an error, so a misspelt column name here
 * goes unreported.
 */
#include "game/data/StoryCommonData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

StoryCommonData StoryCommonData::FromRow(const JsonNode& row) {
  StoryCommonData r;
  r.key = TableReader::Text(row, "Key");
  r.chapter = TableReader::Text(row, "Chapter");
  r.titlecode = TableReader::Text(row, "TitleCode");
  r.subinfo = TableReader::Text(row, "SubInfo");
  r.templet = TableReader::Text(row, "Templet");
  // Split never returns an empty list: a missing or empty cell becomes one empty piece, so size()
  // is then 1, not 0.
  r.resource = TableReader::Split(TableReader::Text(row, "Resource"));
  r.korcontext = TableReader::Text(row, "KorContext");
  r.engcontext = TableReader::Text(row, "EngContext");
  r.note = TableReader::Text(row, "Note");
  r.requirestory = TableReader::Split(TableReader::Text(row, "RequireStory"));
  r.requireitem = TableReader::Split(TableReader::Text(row, "RequireItem"));
  r.requireitemcount = TableReader::Split(TableReader::Text(row, "RequireItemCount"));
  r.requirepresent = TableReader::Split(TableReader::Text(row, "RequirePresent"));
  r.requirepresentcount = TableReader::Split(TableReader::Text(row, "RequirePresentCount"));
  return r;
}

}  // namespace game
