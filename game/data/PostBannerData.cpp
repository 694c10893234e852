/*
 * Builds a banner record from a table row, copying its sprite name, link and date as plain text;
 * the date is not parsed here.
 */
#include "game/data/PostBannerData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

PostBannerData PostBannerData::FromRow(const JsonNode& row) {
  PostBannerData r;
  r.spritename = TableReader::Text(row, "SpriteName");
  r.link = TableReader::Text(row, "Link");
  r.date = TableReader::Text(row, "Date");
  return r;
}

}  // namespace game
