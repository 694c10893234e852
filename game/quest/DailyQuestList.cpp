/*
 * Draws the day's quests and carries them as one line of text: the game day, a dash, then entries
 * parted by slashes, each a code, a reward and, for some quests, a tea, parted by commas. Make
 * picks a category for each slot, then a quest, its reward and its tea, and leaves the quest table
 * and the save alone. ApplyEntry later writes an entry's reward and tea into the quest's row, and
 * CreateRecord starts its record.
 */
#include "game/quest/DailyQuestList.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/data/MateriorShopData.h"
#include "game/data/TableReader.h"
#include "game/hall/AreaManager.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/quest/QuestManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {

using OPEN = QuestManager::OPEN;

// The serving dailies of category 1, whatever else the table holds.
const std::vector<std::string> kServeCodes = {"DQuest_0118", "DQuest_0119", "DQuest_0120"};
// Dailies whose need gets a drawn tea after its "Serve/" or "AnyServe/".
bool TakesTea(const std::string& code) {
  // DQuest_0601 is named apart because kServeCodes is also the full candidate list of category 1;
  // put there, it would be drawn as a quest of that category.
  return code == "DQuest_0601" || std::find(kServeCodes.begin(), kServeCodes.end(), code) != kServeCodes.end();
}

// Teas a quest never asks for: the story teas, made for their own customers.
const std::set<std::string> kStoryTeas = {"BraveTea_1",     "BraveTea_2",     "SupportTea_1", "SupportTea_2",
                                          "SincerityTea_1", "SincerityTea_2", "HeartTea_1"};
constexpr int kTeaTries = 51;

// Draws of a category that may give an already taken code before the slot gives up on it.
constexpr int kSlotTries = 51;
// Draws of distinct categories before the rest are taken in order.
constexpr int kCategoryDraws = 500;

bool Has(const std::vector<std::string>& list, const std::string& code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

// Max is left out of the range: callers pass a size and use the result as an index.
int DailyQuestList::Draw(int min, int max) { return m_quests.Draw(min, max); }

// ---- reading a saved list ----

std::vector<std::string> DailyQuestList::Split(const std::string& text, char separator) {
  // The result has at least one part, so callers may take front() without asking: an empty text
  // gives one empty part, and a//b split at the slash gives a, an empty part and b.
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

std::optional<int> DailyQuestList::Day(const std::string& list) {
  const size_t dash = list.find('-');
  if (dash == std::string::npos) return std::nullopt;
  return TableReader::WholeNumber(list.substr(0, dash));
}

std::vector<std::string> DailyQuestList::Entries(const std::string& list) {
  const size_t dash = list.find('-');
  if (dash == std::string::npos) return {};
  return Split(list.substr(dash + 1), '/');
}

std::string DailyQuestList::CodeOf(const std::string& entry) { return entry.substr(0, entry.find(',')); }

// The digits after the bar divided by 100: DQuest_0118 is 118 and so category 1, DQuest_0601 is
// category 6. A code without a bar, or with no whole number after it, gives -1.
int DailyQuestList::Category(const std::string& code) {
  const size_t bar = code.find('_');
  if (bar == std::string::npos) return -1;
  return TableReader::WholeNumber(code.substr(bar + 1)).value_or(-100) / 100;
}

// ---- building ----

std::vector<int> DailyQuestList::Categories() {
  // Draws until kSlots different numbers below count are found. The second loop fills up in rising
  // order when the draws keep repeating, so the result falls short only when count is smaller than
  // kSlots.
  auto distinct = [this](int count) {
    std::vector<int> out;
    for (int draw = 0; draw < kCategoryDraws && static_cast<int>(out.size()) < kSlots; ++draw) {
      const int n = Draw(0, count);
      if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    }
    for (int n = 0; n < count && static_cast<int>(out.size()) < kSlots; ++n) {
      if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    }
    return out;
  };
  if (m_quests.CanUseHere(OPEN::ADVENTURE)) return distinct(6);
  if (m_quests.CanUseHere(OPEN::ROASTING)) return distinct(5);
  // Five fixed categories in random order: each draw removes what it took, so from 0, 1, 2, 1, 1 a
  // drawn index 2 leaves 0, 1, 1, 1. A category may stand more than once here; Make still gives
  // its slots different quests.
  std::vector<int> pool = m_quests.CanUseHere(OPEN::HARVEST) ? std::vector<int>{0, 1, 2, 1, 1} : std::vector<int>{0, 1, 6, 6, 6};
  std::vector<int> out;
  while (!pool.empty()) {
    const size_t at = static_cast<size_t>(Draw(0, static_cast<int>(pool.size())));
    out.push_back(pool[at]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return out;
}

bool DailyQuestList::RequirePasses(const std::string& required) {
  const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(required);
  // Cleared at least once or running now is enough. Otherwise a few codes pass on a feature being
  // usable, and the last two pass in any case.
  if ((record && record->m_iCompleteCount >= 1) || m_quests.IsCurrentQuest(required)) return true;
  if (required == "MQuest_0008" || required == "MQuest_0017") return m_quests.CanUseHere(OPEN::HARVEST);
  if (required == "MQuest_0019") return m_quests.CanUseHere(OPEN::ROASTING);
  if (required == "MQuest_0030") return m_quests.CanUseHere(OPEN::ADVENTURE);
  if (required == "MQuest_0020") return m_quests.CanUseHere(OPEN::MAKE_DOLL);
  return required == "MQuest_0024" || required == "MQuest_0025";
}

std::vector<std::string> DailyQuestList::Candidates(const std::vector<std::string>& codes, int category) {
  std::vector<std::string> candidates;
  if (category == 1) {
    // A table without one of them simply offers fewer.
    for (const std::string& code : kServeCodes) {
      if (m_quests.m_questDataDic.count(code) != 0) candidates.push_back(code);
    }
    return candidates;
  }
  for (const std::string& code : codes) {
    if (code == kFinalCode || Category(code) != category) continue;
    auto row = m_quests.m_questDataDic.find(code);
    if (row == m_quests.m_questDataDic.end()) continue;
    const std::vector<std::string>& require = row->second.require;
    if (require.empty() || require.front().empty()) {
      candidates.push_back(code);
      continue;
    }
    // Each prerequisite met makes the quest one draw more likely.
    for (const std::string& required : require) {
      // With two of three prerequisites met the code stands twice in the list, against once for a
      // quest without any. A prerequisite the table does not hold adds nothing, so a quest with
      // none met cannot be drawn.
      if (m_quests.m_questDataDic.count(required) == 0) continue;
      if (RequirePasses(required)) candidates.push_back(code);
    }
  }
  return candidates;
}

std::string DailyQuestList::DrawCode(const std::vector<std::string>& codes, int category) {
  const std::vector<std::string> candidates = Candidates(codes, category);
  if (candidates.empty()) return "";
  return candidates[static_cast<size_t>(Draw(0, static_cast<int>(candidates.size())))];
}

std::string DailyQuestList::Fallback(const std::vector<std::string>& codes, const std::vector<int>& categories,
                                     const std::vector<std::string>& taken) {
  // Gathers untaken quests from all the day's categories, each once, so the extra weight of met
  // prerequisites does not count here.
  std::vector<std::string> left;
  for (int category : categories) {
    for (const std::string& code : Candidates(codes, category)) {
      if (!Has(taken, code) && !Has(left, code)) left.push_back(code);
    }
  }
  if (left.empty()) return "";
  return left[static_cast<size_t>(Draw(0, static_cast<int>(left.size())))];
}

std::string DailyQuestList::Make() {
  const std::vector<std::string> codes = m_quests.Get_QuestCode_Kind("DailyQuest");
  const std::vector<int> categories = Categories();
  std::vector<std::string> taken;
  std::vector<std::string> entries;
  bool stopped = false;
  for (size_t slot = 0; slot < categories.size(); ++slot) {
    std::string code;
    if (!stopped) {
      // A taken code is thrown away and drawn again, since a list names a quest once. A category
      // with nothing to offer gives an empty code each time and ends in Fallback.
      for (int tries = 0; tries < kSlotTries && code.empty(); ++tries) {
        code = DrawCode(codes, categories[slot]);
        if (Has(taken, code)) code.clear();
      }
      if (code.empty()) {
        code = Fallback(codes, categories, taken);
        engine::Log::Warning("QuestManager: daily category " + std::to_string(categories[slot]) +
                             " has no quest left for slot " + std::to_string(slot + 1) +
                             (code.empty() ? ", the day has fewer quests" : ", " + code + " stands in"));
      }
    }
    if (code.empty()) {
      // When Fallback finds nothing, later slots would not either, as taken no longer grows. They
      // get empty entries, so the list keeps one entry per slot.
      stopped = true;
      entries.emplace_back();
      continue;
    }
    taken.push_back(code);
    questData& row = m_quests.m_questDataDic[code];
    // Draw from the authored placeholder, not from what an earlier list wrote into the row.
    auto kept = m_quests.m_dailyRewardPlaceholders.find(code);
    const std::string placeholder = kept != m_quests.m_dailyRewardPlaceholders.end() ? kept->second
                                    : row.gainitem.empty()                          ? std::string()
                                                                                    : row.gainitem.front();
    std::string entry = code + "," + DrawReward(placeholder);
    if (TakesTea(code)) entry += "," + DrawTea();
    entries.push_back(entry);
  }
  std::string list = std::to_string(TimeManager::Get_GameToday()) + "-";
  for (size_t i = 0; i < entries.size(); ++i) list += (i == 0 ? "" : "/") + entries[i];
  return list;
}

int DailyQuestList::DrawOrderableTea(const std::vector<int>& orderable) {
  // Drawn from the quest line's own stream, as the kitchen's quest tea would be: building a list never
  // shifts the draws of the hall and the workshops.
  ItemManager* items = ItemManager::instance();
  // Refuses unknown items, those with a note and the story teas. An empty list or 51 misses in a
  // row give -1, which DrawTea turns into its fallback.
  for (int tries = 0; tries < kTeaTries && !orderable.empty(); ++tries) {
    const int code = orderable[static_cast<size_t>(Draw(0, static_cast<int>(orderable.size())))];
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    if (info && info->m_strNote.empty() && kStoryTeas.count(info->m_strVariableName) == 0) return code;
  }
  return -1;
}

std::string DailyQuestList::DrawTea() {
  int code = -1;
  if (m_quests.m_dailyTeaDraw) {
    code = m_quests.m_dailyTeaDraw();
  } else if (auto* kitchen = dynamic_cast<Area_Kitchen*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Kitchen))) {
    if (kitchen->m_iOrderList.empty()) kitchen->Initialize_Recipe();
    code = DrawOrderableTea(kitchen->m_iOrderList);
  }
  const ItemManager::ItemInfo* info = code > 0 ? ItemManager::instance()->Get_ItemInfo(code) : nullptr;
  if (!info) {
    engine::Log::Warning("QuestManager: no tea could be drawn for a daily quest; its entry asks for green tea");
    return "Greentea_1";
  }
  return info->m_strVariableName;
}

// ---- rewards ----

bool DailyQuestList::OnSaleToday(int itemCode) {
  const MateriorShopData* shop = StoreManager::instance()->Get_MateriorShopData(itemCode);
  if (!shop) return false;
  const std::string& note = shop->note;
  // A note holding SP_ has to match the current season's code; these items and the ones with no
  // note are on sale unless their pricetype is event.
  if (note.empty() || TextUtil::Contains(note, "SP_")) {
    if (TextUtil::Contains(note, "SP_") && note != SeasonPassManager::instance()->m_currentSeasonCode) return false;
    return shop->pricetype != "event";
  }
  // Any other note is read as a release day: the 20 put in front gives it the same form as
  // Get_GameToday, so the two compare as numbers. A note that is no number gives 0 and is not on
  // sale.
  const int release = TableReader::WholeNumber("20" + note).value_or(0);
  return release > 0 && TimeManager::Get_GameToday() >= release;
}

std::string DailyQuestList::DrawReward(const std::string& placeholder) {
  ItemManager* items = ItemManager::instance();
  std::vector<int> candidates;
  // Three placeholders stand for a group of items; any other text is already the reward and comes
  // back as it is. Only seeds are held against the shop.
  if (placeholder == "Seed") {
    for (int code : items->Get_ItemCodes_By_SubInfo("harvest", "seed", "")) {
      if (OnSaleToday(code)) candidates.push_back(code);
    }
  } else if (placeholder == "spethread") {
    for (int code : items->Get_ItemCodes_By_SubInfo("doll", "thread", "special")) {
      if (code != 17547) candidates.push_back(code);
    }
  } else if (placeholder == "Dirt") {
    candidates = items->Get_ItemCodes_By_SubCategory(items->Get_ItemCodes_By_Category("harvest"), "dirt");
  } else {
    return placeholder;
  }
  if (candidates.empty()) {
    engine::Log::Warning("QuestManager: the catalogue has no item for the daily reward " + placeholder);
    return placeholder;
  }
  const ItemManager::ItemInfo* info = items->Get_ItemInfo(candidates[static_cast<size_t>(Draw(0, static_cast<int>(candidates.size())))]);
  return info ? info->m_strVariableName : placeholder;
}

// ---- entries and records ----

void DailyQuestList::ApplyEntry(const std::string& entry) {
  const std::vector<std::string> fields = Split(entry, ',');
  auto found = m_quests.m_questDataDic.find(fields.front());
  if (found == m_quests.m_questDataDic.end() || fields.size() < 2) return;
  questData& row = found->second;
  if (row.gainitem.empty()) row.gainitem.emplace_back();
  // emplace does nothing when the code is already there, so the authored value from before the
  // first overwrite stays and Make can draw from it each day. It has to come before the next line.
  m_quests.m_dailyRewardPlaceholders.emplace(row.code, row.gainitem.front());
  row.gainitem.front() = fields[1];
  if (fields.size() < 3) return;
  if (row.needitem.empty()) row.needitem.emplace_back();
  std::string& need = row.needitem.front();
  // AnyServe/ is tested first because it contains Serve/; the other way round the Any would be
  // lost. With the tea Greentea_1 the need becomes AnyServe/Greentea_1 or Serve/Greentea_1.
  if (TextUtil::Contains(need, "AnyServe/")) {
    need = "AnyServe/" + fields[2];
  } else if (TextUtil::Contains(need, "Serve/")) {
    need = "Serve/" + fields[2];
  } else {
    need = fields[2];
  }
}

bool DailyQuestList::CreateRecord(const std::string& code, float seconds, int slot) {
  auto found = m_quests.m_questDataDic.find(code);
  if (found == m_quests.m_questDataDic.end()) {
    engine::Log::Warning("QuestManager: no daily record for " + code + ", the quest table does not know it");
    return false;
  }
  questData& row = found->second;
  if (row.needitemcount.empty()) row.needitemcount.emplace_back();
  if (row.needitemcount.front().empty()) row.needitemcount.front() = "1";
  const int target = TableReader::WholeNumber(row.needitemcount.front()).value_or(1);
  // Writes a fresh record: no completions, 0 done of the first need, and a deadline that many
  // seconds ahead. Whatever progress the code had is replaced, which Resume avoids for the running
  // quest.
  SaveManager::instance()->Save_Quest(code, TimeManager::Calculate_DestTime(seconds), slot, 0, std::vector<int>{target},
                                      std::vector<int>{0});
  return true;
}

}  // namespace game
