/*
 * Builds two lookups for one day, the fill items and the prize groups, and picks prizes from them.
 * Read clears both, sorts the table's rows into them and then adds items from the catalogue, which
 * never replace a table row. PickFor looks for a dated grand prize first, else settles a class and
 * then chooses among the rows of that class. The row pointers handed out point into the stored
 * lists, so they must not be kept across another Read.
 */
#include "game/events/YarnbowlTable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/data/TableReader.h"
#include "game/events/YarnbowlRules.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {
// Searches from the front and gives a pointer into the list, or null when the code is not there.
const RandomYarnbowlData* Find(const YarnbowlTable::Rows& rows, int code) {
  for (const auto& [c, row] : rows)
    if (c == code) return &row;
  return nullptr;
}
}  // namespace

int YarnbowlTable::Today() {
  return StoreManager::Parse_Date(TextFormat::FormatDate(TimeManager::Get_GameTime(), "yyyyMMddHHmmss"));
}

void YarnbowlTable::Read(int today) {
  std::vector<RandomYarnbowlData> rows;
  if (const auto table = TableReader::Read(kTableName)) {
    for (const TableReader::Row& row : *table) rows.push_back(RandomYarnbowlData::FromRow(row.cells));
  } else {
    engine::Log::Error("Yarnbowl: the table " + std::string(kTableName) + " cannot be read; the bowl is closed");
  }
  // Runs after a failed read too: with no rows the groups end up empty, so Empty() is true, while
  // the catalogue's fill items are still added.
  Read(rows, today);
}

void YarnbowlTable::Read(const std::vector<RandomYarnbowlData>& rows, int today) {
  m_fill.clear();
  m_groups.clear();
  for (const RandomYarnbowlData& row : rows) {
    const auto code = TableReader::WholeNumber(row.itemcode);
    if (row.category == "Fill") {
      // The first row of an item code counts; later ones are passed over.
      if (code && !IsFill(*code)) m_fill.emplace_back(*code, row);
      continue;
    }
    if (!row.sesson.empty()) {
      const auto last = TableReader::WholeNumber(row.sesson);
      // A dated row stays through its last day, since only a smaller date is dropped. A date that
      // is no whole number drops the row, and an empty one sets no limit.
      if (!last || *last < today) continue;
    }
    if (!code) continue;
    Rows* group = GroupOf(row.subcategory);
    // The grand-prize groups hold the first row taken, and no other.
    if (row.subcategory == "0" || row.subcategory == "9") {
      if (group) continue;
      m_groups.emplace_back(row.subcategory, Rows{{*code, row}});
      continue;
    }
    if (!group) {
      m_groups.emplace_back(row.subcategory, Rows{});
      // The pointer is taken after the add because a growing vector may move its elements.
      group = &m_groups.back().second;
    }
    if (!Find(*group, *code)) group->emplace_back(*code, row);
  }
  ItemManager* items = ItemManager::instance();
  auto addAll = [this](const std::vector<int>& codes, int value) {
    for (int code : codes) AddFill(code, value);
  };
  // The order of these calls matters: AddFill skips a code it already has, so an item found by
  // both the "dolldeco" and the "walldeco_final_" search gets 50, not 30.
  addAll(items->Get_ItemCodes_By_SubInfo("doll", "thread", "special"), 30);
  addAll(items->Get_ItemCodes_By_SubCategory("Soul", false), 20);
  addAll(items->Get_ItemCodes_By_CategoryContains("dolldeco"), 50);
  addAll(items->Get_ItemCodes_By_SubInfo("harvest", "pot", "small"), 1);
  addAll(items->Get_ItemCodes_By_SubInfo("harvest", "pot", "middle"), 2);
  addAll(items->Get_ItemCodes_By_SubInfo("harvest", "pot", "large"), 3);
  addAll(items->Get_ItemCodes_By_ConatinsName("walldeco_final_"), 30);
}

void YarnbowlTable::AddFill(int code, int value) {
  if (IsFill(code)) return;
  RandomYarnbowlData row;
  row.category = "Fill";
  row.rate = std::to_string(value);
  row.itemcode = std::to_string(code);
  row.count = "1";
  m_fill.emplace_back(code, row);
}

YarnbowlTable::Rows* YarnbowlTable::GroupOf(const std::string& name) {
  for (auto& [n, rows] : m_groups)
    if (n == name) return &rows;
  return nullptr;
}

const YarnbowlTable::Rows* YarnbowlTable::Group(int group) const {
  // Groups are matched by their text, so a subcategory written "03" would not be found for group
  // 3.
  const std::string name = std::to_string(group);
  for (const auto& [n, rows] : m_groups)
    if (n == name) return &rows;
  return nullptr;
}

bool YarnbowlTable::IsFill(int itemCode) const { return Find(m_fill, itemCode) != nullptr; }

int YarnbowlTable::FillValue(int itemCode) const {
  const RandomYarnbowlData* row = Find(m_fill, itemCode);
  // In a "Fill" row the rate column holds the points per unit; in a prize row it holds the class.
  return row ? YarnbowlRules::Amount(row->rate) : 0;
}

const RandomYarnbowlData* YarnbowlTable::Get_Data(int group, int itemCode) const {
  const Rows* rows = Group(group);
  return rows ? Find(*rows, itemCode) : nullptr;
}

int YarnbowlTable::Get_ItemCode_fromRate(const Rows& group, const std::string& rate, const Roll& roll) {
  std::vector<int> codes;
  for (const auto& [code, row] : group)
    if (row.rate == rate) codes.push_back(code);
  if (codes.empty()) return -1;
  // A single match is returned without using up a roll, which matters to a caller that hands in a
  // fixed series of rolls.
  if (codes.size() == 1) return codes.front();
  return codes[static_cast<size_t>(roll(static_cast<int>(codes.size())))];
}

YarnbowlTable::Pick YarnbowlTable::PickFor(int group, int today, const Roll& roll) const {
  Pick pick;
  const Rows* rows = Group(group);
  if (!rows || rows->empty()) {
    engine::Log::Error("Yarnbowl: the table has no prize for slot " + std::to_string(group));
    return pick;
  }
  if (group == 0 || group == 9) {
    for (const auto& [code, row] : *rows) {
      const auto last = TableReader::WholeNumber(row.sesson);
      // Here the date must be later than today, while Read also keeps today's. On its last day
      // such a row goes through the class path below, which still returns it as the only row of
      // its group.
      if (last && *last > today) return Pick{code, &row};
    }
  }
  // The first row decides the scale for the whole group. "N" or an empty rate is matched as it
  // stands with no class roll, the four "2" classes roll out of 100, and anything else rolls out
  // of 1000.
  const std::string& first = rows->front().second.rate;
  std::string rate;
  if (first == "N" || first.empty()) rate = first;
  else if (first == "A2" || first == "B2" || first == "C2" || first == "D2") rate = YarnbowlRules::RateOfCent(roll(100));
  else rate = YarnbowlRules::RateOfMille(roll(1000));
  // A roll of 300 out of 1000, for example, gives class "B", and a second roll chooses among the
  // "B" rows if there are several.
  pick.itemCode = Get_ItemCode_fromRate(*rows, rate, roll);
  if (pick.itemCode < 0) {
    // A rolled class without rows: the first row stands in, so the board never holds an empty slot.
    engine::Log::Error("Yarnbowl: slot " + std::to_string(group) + " has no prize of class " + rate);
    pick.itemCode = rows->front().first;
  }
  pick.row = Find(*rows, pick.itemCode);
  return pick;
}

}  // namespace game
