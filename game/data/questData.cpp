/*
 * Turns one JSON row into a quest record. Both FromRow forms share one body; resolve decides what
 * ends up in the two shown texts, while list cells are split into vectors of strings.
 */
#include "game/data/questData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

questData questData::FromRow(const JsonNode& row) {
  // An identity resolver: questname and context keep the output codes just as the table holds
  // them.
  return FromRow(row, [](const std::string& code) { return code; });
}

questData questData::FromRow(const JsonNode& row, const std::function<std::string(const std::string&)>& resolve) {
  questData r;
  r.kind = TableReader::Text(row, "Kind");
  r.code = TableReader::Text(row, "Code");
  r.owner = TableReader::Text(row, "Owner");
  // Only this cell and Context pass through resolve, which must hold a callable target, since
  // calling an empty std::function throws.
  r.questname = resolve(TableReader::Text(row, "QuestName"));
  r.context = resolve(TableReader::Text(row, "Context"));
  r.time = TableReader::Text(row, "Time");
  r.repeat = TableReader::Text(row, "Repeat");
  if (row.HasKey("Number")) r.number = TableReader::Split(TableReader::Text(row, "Number"));
  if (row.HasKey("Require")) r.require = TableReader::Split(TableReader::Text(row, "Require"));
  r.howto = TableReader::Text(row, "HowTo");
  // Items and counts are split separately, so entry i of one belongs to entry i of the other only
  // while the table keeps both cells equally long.
  if (row.HasKey("GiveItem")) r.giveitem = TableReader::Split(TableReader::Text(row, "GiveItem"));
  if (row.HasKey("GiveItemCount")) r.giveitemcount = TableReader::Split(TableReader::Text(row, "GiveItemCount"));
  if (row.HasKey("NeedItem")) r.needitem = TableReader::Split(TableReader::Text(row, "NeedItem"));
  if (row.HasKey("NeedItemCount")) r.needitemcount = TableReader::Split(TableReader::Text(row, "NeedItemCount"));
  if (row.HasKey("GainItem")) r.gainitem = TableReader::Split(TableReader::Text(row, "GainItem"));
  if (row.HasKey("GainItemCount")) r.gainitemcount = TableReader::Split(TableReader::Text(row, "GainItemCount"));
  return r;
}

}  // namespace game
