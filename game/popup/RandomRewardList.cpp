/*
 * Loads a reward table and draws a set of rows for a given day. Load must have filled the list
 * before Draw, which keeps to rows that have not expired and avoids repeating a row as long as
 * enough are open.
 */
#include "game/popup/RandomRewardList.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/ItemManager.h"
#include "game/data/TableReader.h"

namespace game {

void RandomRewardList::Load() {
  // A filled list is not read again; after a failed or empty load the next call tries once more.
  if (!m_randomDataList.empty()) return;
  const std::vector<TableReader::Row>* rows = TableReader::Read("JsonRandomReward.json");
  if (!rows) {
    engine::Log::Error("PopupManager: JsonRandomReward.json is missing or unreadable");
    return;
  }
  for (const TableReader::Row& row : *rows) {
    RandomRewardData data = RandomRewardData::FromRow(row.cells);
    const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(data.giveitem);
    if (!item) {
      engine::Log::Warning("PopupManager: reward " + data.code + " names no item " + data.giveitem + "; left out");
      continue;
    }
    // The table's item name is replaced by the numeric item code as text, so users of a drawn row
    // get the code.
    data.giveitem = std::to_string(item->m_iItemCode);
    m_randomDataList.push_back(std::move(data));
  }
}

// The expiry day itself still counts. A row with no date, or one that does not read as a whole
// number, never expires.
bool RandomRewardList::IsEligible(const RandomRewardData& row, int today) {
  if (row.expiredate.empty()) return true;
  std::optional<int> last = TableReader::WholeNumber(row.expiredate);
  return !last || *last >= today;
}

std::vector<RandomRewardData> RandomRewardList::Draw(int today) const {
  const int n = static_cast<int>(m_randomDataList.size());
  std::vector<int> open;
  for (int i = 0; i < n; ++i) {
    if (IsEligible(m_randomDataList[i], today)) open.push_back(i);
  }
  std::vector<RandomRewardData> picked;
  if (open.size() < static_cast<size_t>(kShown)) {
    // Too few rows to draw distinct ones: the reel gets what there is, repeated, rather than a
    // draw that never ends.
    engine::Log::Error("PopupManager: " + std::to_string(open.size()) + " rewards can be drawn today, " +
                       std::to_string(kShown) + " needed");
    // With open rows 2 and 7 the result runs 2, 7, 2, 7 until kShown is reached; with none open it
    // is empty.
    for (size_t i = 0; !open.empty() && picked.size() < static_cast<size_t>(kShown); ++i) {
      picked.push_back(m_randomDataList[open[i % open.size()]]);
    }
    return picked;
  }
  std::vector<int> positions;
  // Draws over the whole list and rejects expired or already chosen positions, which gives open
  // rows equal chances. It can finish only because the check above ensured at least kShown open
  // rows.
  while (positions.size() < static_cast<size_t>(kShown)) {
    // The upper bound must be exclusive, since n is one past the last index.
    const int at = engine::Random::Range(0, n);
    if (!IsEligible(m_randomDataList[at], today)) continue;
    if (std::find(positions.begin(), positions.end(), at) != positions.end()) continue;
    positions.push_back(at);
  }
  for (int at : positions) picked.push_back(m_randomDataList[at]);
  return picked;
}

}  // namespace game
