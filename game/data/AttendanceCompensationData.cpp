/*
 * Builds one check-in reward from a table row; the count stays text, so its default is the
 * character '1' rather than a number, and callers must parse it.
 */
#include "game/data/AttendanceCompensationData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

AttendanceCompensationData AttendanceCompensationData::FromRow(const JsonNode& row) {
  AttendanceCompensationData r;
  r.code = TableReader::Text(row, "Code");
  r.giveitem = TableReader::Text(row, "GiveItem");
  r.giveitemcount = TableReader::Text(row, "GiveItemCount");
  if (r.giveitemcount.empty()) r.giveitemcount.push_back('1');  // an empty count is one piece
  r.expiredate = TableReader::Text(row, "ExpireDate");
  return r;
}

}  // namespace game
