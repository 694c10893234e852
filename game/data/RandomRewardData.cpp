/*
 * Builds a roulette prize record from a row; the item count and the expiry date stay text, so
 * callers convert them before calculating or comparing.
 */
#include "game/data/RandomRewardData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

RandomRewardData RandomRewardData::FromRow(const JsonNode& row) {
  RandomRewardData r;
  r.code = TableReader::Text(row, "Code");
  r.giveitem = TableReader::Text(row, "GiveItem");
  r.giveitemcount = TableReader::Text(row, "GiveItemCount");
  r.expiredate = TableReader::Text(row, "ExpireDate");
  return r;
}

}  // namespace game
