#include "game/quest/QuestRandomItems.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/ItemManager.h"
#include "game/core/TextUtil.h"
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
  const size_t bar = value.find('/');
  if (counts && bar == std::string::npos) return std::nullopt;
  const std::string text = counts ? value.substr(bar + 1) : value.substr(0, bar);
  std::vector<int> numbers;
  for (const std::string& field : TableReader::Split(text)) {
    const std::optional<int> n = TableReader::WholeNumber(field);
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
  if (static_cast<int>(distinct.size()) < count) {
    engine::Log::Warning("QuestManager: " + std::to_string(count) + " distinct items asked of " +
                         std::to_string(distinct.size()) + "; all of them are drawn");
    count = static_cast<int>(distinct.size());
  }
  std::vector<int> drawn;
  while (static_cast<int>(drawn.size()) < count) {
    const int code = itemCodes[static_cast<size_t>(random.RangeInt(0, static_cast<int>(itemCodes.size())))];
    if (std::find(drawn.begin(), drawn.end(), code) == drawn.end()) drawn.push_back(code);
  }
  return drawn;
}

bool QuestRandomItems::Draw(QuestManager& quests, const std::string& code) {
  auto row = quests.m_questDataDic.find(code);
  if (row == quests.m_questDataDic.end()) return false;
  const int n = TableReader::WholeNumber(code.substr(code.find('_') + 1)).value_or(0);
  const bool isTea = code.rfind("RQuest_", 0) == 0 && n >= 1 && n <= 7;
  if (isTea) {
    Area_Hall* hall = nullptr;
    if (AreaManager* areas = AreaManager::instance()) hall = dynamic_cast<Area_Hall*>(areas->Get_Area(AreaManager::Area_Flag::Hall_First));
    const int tea = hall ? hall->Get_RandomMenu(TextUtil::ToLower(row->second.owner)) : -1;
    if (tea < 0) {
      engine::Log::Warning("QuestManager: no tea to draw for " + code);
      return false;
    }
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
    for (const std::string& c : row->second.needitemcount) counts.push_back(TableReader::WholeNumber(c).value_or(1));
    std::vector<int> drawn = DrawDistinct(static_cast<int>(counts.size()), dolls, quests.Stream());
    counts.resize(drawn.size());
    if (drawn.empty()) return false;
    quests.Save_RandomItemInfo(code, drawn, counts);
  }
  return true;
}

}  // namespace game
