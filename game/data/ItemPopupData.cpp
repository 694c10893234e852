/*
 * Reads one item popup row into a record, passing the title, content and button captions through a
 * resolver that may turn codes into texts.
 */
#include "game/data/ItemPopupData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

ItemPopupData ItemPopupData::FromRow(const JsonNode& row) {
  // The identity resolver leaves title and content as their raw codes.
  return FromRow(row, [](const std::string& code) { return code; });
}

ItemPopupData ItemPopupData::FromRow(const JsonNode& row, const std::function<std::string(const std::string&)>& resolve) {
  ItemPopupData r;
  r.code = TableReader::Text(row, "Code");
  r.iconimage = TableReader::Text(row, "IconImage");
  r.uppertype = TableReader::Text(row, "UpperType");
  // resolve must hold a callable; an empty std::function throws here.
  r.titlecode = resolve(TableReader::Text(row, "TitleCode"));
  r.contentcode = resolve(TableReader::Text(row, "ContentCode"));
  r.downtype1 = TableReader::Text(row, "DownType1");
  r.downtype2 = TableReader::Text(row, "DownType2");
  r.pricetype = TableReader::Text(row, "PriceType");
  r.ReadButtons(row, resolve);
  return r;
}

}  // namespace game
