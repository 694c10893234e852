/*
 * Builds a popup record, with its inherited button fields, from a table row; both overloads share
 * one reading path.
 */
#include "game/data/SimplePopupData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

SimplePopupData SimplePopupData::FromRow(const JsonNode& row) {
  // Identity resolver: captions stay codes.
  return FromRow(row, [](const std::string& code) { return code; });
}

SimplePopupData SimplePopupData::FromRow(const JsonNode& row, const std::function<std::string(const std::string&)>& resolve) {
  SimplePopupData r;
  r.iconimage = TableReader::Text(row, "IconImage");
  r.titlecode = resolve(TableReader::Text(row, "TitleCode"));
  r.contentcode = resolve(TableReader::Text(row, "ContentCode"));
  r.pricetype = TableReader::Text(row, "PriceType");
  // The banner image comes from the "PackageName" column, so field and column differ in name.
  r.bannerimage = TableReader::Text(row, "PackageName");
  r.buffcount = TableReader::Text(row, "Buffcount");
  // Passes the same resolver on, so button captions and title are treated alike.
  r.ReadButtons(row, resolve);
  r.note = TableReader::Text(row, "Note");
  return r;
}

}  // namespace game
