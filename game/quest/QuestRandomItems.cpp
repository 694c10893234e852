/*
 * Turns the random goals of repeat quests into stored text and back, and draws new ones. Draw
 * chooses by quest code between a tea from BrewableTea, dolls from DrawDistinct and no draw at
 * all, and passes the resulting codes and counts to QuestManager::Save_RandomItemInfo. Single and
 * Several both read a stored value through Side and differ in how many numbers they accept, so a
 * readable side with at least one number suits exactly one of them.
 */
#include "game/quest/QuestRandomItems.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/ItemManager.h"
#include "game/core/TextUtil.h"
#include "game/data/DataBaseManager.h"
#include "game/data/TableReader.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/quest/QuestManager.h"

namespace game {

namespace {

std::string JoinNumbers(const std::vector<int>& numbers) {
  std::string out;
  for (size_t i = 0; i < numbers.size(); ++i) out += (i ? "," : "") + std::to_string(numbers[i]);
  return out;
}

// One side of the value as numbers; none when a field does not read or the side is missing.
std::optional<std::vector<int>> Side(const std::string& value, bool counts) {
  // Without a '/', the whole text is taken as codes, while a request for counts yields none.
  // "12,15/2,3" gives 12 and 15 as codes, 2 and 3 as counts.
  const size_t bar = value.find('/');
  if (counts && bar == std::string::npos) return std::nullopt;
  const std::string text = counts ? value.substr(bar + 1) : value.substr(0, bar);
  std::vector<int> numbers;
  for (const std::string& field : TableReader::Split(text)) {
    const std::optional<int> n = TableReader::WholeNumber(field);
    // One unreadable field rejects the whole side, so a caller never gets a shortened list whose
    // positions no longer match the other side.
    if (!n) return std::nullopt;
    numbers.push_back(*n);
  }
  return numbers;
}

}  // namespace

std::string QuestRandomItems::Join(const std::vector<int>& itemCodes, const std::vector<int>& counts) {
  return JoinNumbers(itemCodes) + "/" + JoinNumbers(counts);
}

int QuestRandomItems::Single(const std::string& value, bool counts) {
  const std::optional<std::vector<int>> side = Side(value, counts);
  return side && side->size() == 1 ? side->front() : -1;
}

std::optional<std::vector<int>> QuestRandomItems::Several(const std::string& value, bool counts) {
  std::optional<std::vector<int>> side = Side(value, counts);
  if (!side || side->size() < 2) return std::nullopt;
  return side;
}

std::vector<int> QuestRandomItems::DrawDistinct(int count, const std::vector<int>& itemCodes, engine::Random& random) {
  const std::set<int> distinct(itemCodes.begin(), itemCodes.end());
  // The cap is what lets the loop below end, since it rejects repeats. For an empty list it brings
  // count down to 0, so no index is drawn from an empty range.
  if (static_cast<int>(distinct.size()) < count) {
    engine::Log::Warning("QuestManager: " + std::to_string(count) + " distinct items asked of " +
                         std::to_string(distinct.size()) + "; all of them are drawn");
    count = static_cast<int>(distinct.size());
  }
  std::vector<int> drawn;
  while (static_cast<int>(drawn.size()) < count) {
    // The index runs over the list with its repeats, so in 4, 4, 9 the code 4 holds two of the
    // three positions, though it is drawn at most once.
    const int code = itemCodes[static_cast<size_t>(random.RangeInt(0, static_cast<int>(itemCodes.size())))];
    if (std::find(drawn.begin(), drawn.end(), code) == drawn.end()) drawn.push_back(code);
  }
  return drawn;
}

int QuestRandomItems::BrewableTea(Area_Hall& hall, const std::string& customer, engine::Random& random) {
  // The kitchen's fallbacks (plain water when nothing is orderable, the filler teas of a long list) are
  // no goal: a quest asks for a tea brewed from the materials on display.
  std::vector<int> brewable;
  for (int code : hall.Get_OrderMenu()) {
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    if (!info || TextUtil::ToLower(info->m_strCategory) != "tea") continue;
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    if (info->m_strVariableName.rfind("NothingTea", 0) == 0) continue;
    if (std::find(brewable.begin(), brewable.end(), code) == brewable.end()) brewable.push_back(code);
  }
  if (brewable.empty()) return -1;
  // The customer's own taste first, as its orders are drawn (today's menu and the season weigh in).
  const int drawn = hall.Get_RandomMenu(customer);
  if (std::find(brewable.begin(), brewable.end(), drawn) != brewable.end()) return drawn;
  // Reached when the customer's drawn order is not brewable. With brewable 3, 7, 9 and liked 4, 9
  // only 9 remains; with no overlap the pick is made from all brewable teas.
  const std::vector<int> liked = DataBaseManager::instance()->Get_CustomerTeaList(customer);
  std::vector<int> both;
  for (int code : brewable) {
    if (std::find(liked.begin(), liked.end(), code) != liked.end()) both.push_back(code);
  }
  const std::vector<int>& from = both.empty() ? brewable : both;
  return from[static_cast<size_t>(random.RangeInt(0, static_cast<int>(from.size())))];
}

bool QuestRandomItems::Draw(QuestManager& quests, const std::string& code) {
  auto row = quests.m_questDataDic.find(code);
  if (row == quests.m_questDataDic.end()) return false;
  // The number follows the first '_': "RQuest_0003" gives 3. Text that is not a number gives 0,
  // which lies outside the tea range 1 to 7.
  const int n = TableReader::WholeNumber(code.substr(code.find('_') + 1)).value_or(0);
  const bool isTea = code.rfind("RQuest_", 0) == 0 && n >= 1 && n <= 7;
  if (isTea) {
    Area_Hall* hall = nullptr;
    // The cast leaves hall null when the area is missing or of another class, and the draw then
    // fails like one with no brewable tea.
    if (AreaManager* areas = AreaManager::instance()) hall = dynamic_cast<Area_Hall*>(areas->Get_Area(AreaManager::Area_Flag::Hall_First));
    const int tea = hall ? BrewableTea(*hall, TextUtil::ToLower(row->second.owner), quests.Stream()) : -1;
    if (tea < 0) {
      engine::Log::Warning("QuestManager: no tea to draw for " + code);
      return false;
    }
    // Quests 1 and 2 ask for a fixed 4 cups; 3 to 7 draw their count as well.
    quests.Save_RandomItemInfo(code, tea, n <= 2 ? 4 : quests.Draw(1, 4));
    return true;
  }
  if (code == "RQuest_0020") {
    std::vector<int> dolls;
    for (int doll : ItemManager::instance()->Get_ItemCodes_By_SubInfo("doll", "doll", "spine")) {
      const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(doll);
      if (info && info->m_strNote.empty() && info->m_strVariableName != "Doll_74") dolls.push_back(doll);
    }
    std::vector<int> counts;
    // The row's needitemcount sets both how many dolls are drawn and how many of each; an
    // unreadable entry counts as 1.
    for (const std::string& c : row->second.needitemcount) counts.push_back(TableReader::WholeNumber(c).value_or(1));
    std::vector<int> drawn = DrawDistinct(static_cast<int>(counts.size()), dolls, quests.Stream());
    // Codes and counts pair up by position, so counts is cut to the dolls found: counts 2, 1, 1
    // with two dolls drawn become 2, 1.
    counts.resize(drawn.size());
    if (drawn.empty()) return false;
    quests.Save_RandomItemInfo(code, drawn, counts);
  }
  // A known quest outside both cases has nothing to draw and succeeds without saving.
  return true;
}

}  // namespace game
