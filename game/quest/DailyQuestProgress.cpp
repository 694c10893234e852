/*
 * Moves the running daily quest forward from reports and starts the next one after a claim. A
 * report goes from Report through Matches to Count, which writes the progress into the save
 * record, and then to CheckFinal. NextAfterClaim takes the following code from the queue. The
 * running code, the final code, the queue and the clear flags live in QuestManager, so this class
 * holds no state of its own. A clear flag and the record's completion count describe the same
 * thing, and code here that finishes or restarts a quest keeps both in step.
 */
#include "game/quest/DailyQuestProgress.h"

#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/BookType.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/quest/DailyQuestList.h"
#include "game/quest/QuestManager.h"

namespace game {

namespace {

using TYPE = QuestManager::TYPE;

// The need "type/name" or a bare name.
struct Need {
  // Empty for a bare need; Matches uses that to tell the two forms apart.
  std::string type;
  std::string name;
  bool single = true;
};

// "Serve/Tea_1" gives type "Serve" and name "Tea_1"; "Tea_1" alone gives an empty type and the
// whole text as name. Parts after the second are dropped.
Need ReadNeed(const std::string& need) {
  const std::vector<std::string> parts = DailyQuestList::Split(need, '/');
  if (parts.size() < 2) return {"", need, true};
  return {parts[0], parts[1], false};
}

// Without an underscore find returns npos, and substr then gives the whole text.
std::string BeforeBar(const std::string& text) { return text.substr(0, text.find('_')); }

// The daily that counts every brewed tea and every claimed main quest.
constexpr const char* kAnyBrewCode = "DQuest_0602";

}  // namespace

// The position in the array is the kind's number, so the order must follow QuestManager::TYPE. A
// number outside the array gives "", which Matches turns into NoCount.
const char* DailyQuestProgress::KindName(int kind) {
  static const char* const kNames[] = {"Serve", "Harvest", "Dry", "Roast", "Earn", "doll",
                                       "Adventure", "Soul", "Gift", "AnyServe", "None"};
  return kind >= 0 && kind < static_cast<int>(std::size(kNames)) ? kNames[kind] : "";
}

// Expects the running code to be in the table, because at() throws otherwise; Report checks this
// first.
DailyQuestProgress::Match DailyQuestProgress::Matches(int kind, const std::string& name) const {
  const questData& row = m_quests.m_questDataDic.at(m_quests.m_currentDailyQuestCode);
  const std::string needText = row.needitem.empty() ? std::string() : row.needitem.front();
  const Need need = ReadNeed(needText);
  if (kind == static_cast<int>(TYPE::None) && need.type.empty()) {
    if (m_quests.m_currentDailyQuestCode == kAnyBrewCode) return Match::Counts;
    return need.single && need.name == name ? Match::Counts : Match::NoCount;
  }
  const std::string kindName = KindName(kind);
  // This looks at the whole need text, so it is just a first filter. For the need "AnyServe/x" a
  // "Serve" report gets through here, and the exact type comparison below then makes it Ignored.
  if (kindName.empty() || !TextUtil::Contains(needText, kindName)) return Match::NoCount;
  // A copy, since a served "Tea_3" is renamed to the asked "Tea_1" when the parts before the
  // underscore agree.
  std::string reported = name;
  // Any grade of the asked tea counts.
  if (kind == static_cast<int>(TYPE::Serve) && BeforeBar(reported) == BeforeBar(need.name)) reported = need.name;
  if (!need.type.empty() && need.type != kindName) return Match::Ignored;
  return need.name == reported ? Match::Counts : Match::NoCount;
}

void DailyQuestProgress::Report(int kind, const std::string& name, int amount) {
  const std::string& code = m_quests.m_currentDailyQuestCode;
  if (code.empty()) return;
  if (m_quests.m_questDataDic.count(code) == 0) {
    engine::Log::Warning("QuestManager: the running daily quest " + code + " is not in the quest table");
    return;
  }
  // A report that does not count still reaches CheckFinal; an ignored one ends here.
  const Match match = Matches(kind, name);
  if (match == Match::Ignored) return;
  if (match == Match::Counts) Count(amount);
  CheckFinal();
}

void DailyQuestProgress::Count(int amount) {
  const std::string code = m_quests.m_currentDailyQuestCode;
  SaveManager* save = SaveManager::instance();
  const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(code);
  if (!record) {
    engine::Log::Warning("QuestManager: the running daily quest " + code + " has no record; the report is dropped");
    return;
  }
  // A finished record takes no more progress; its flag is raised again in case the map has lost
  // it.
  if (record->m_iCompleteCount >= 1) {
    m_quests.m_clearDatas[code] = true;
    return;
  }
  std::vector<int> counts = record->m_iCurrentCount.value_or(std::vector<int>{});
  // The first entry is the one that counts, so an absent or empty list starts as a single 0.
  if (counts.empty()) counts.push_back(0);
  counts.front() += amount;
  const std::vector<int> targets = record->m_iRequireCount.value_or(std::vector<int>{});
  const int target = targets.empty() ? 1 : targets.front();
  // Saved before the target is tested, so partial progress is kept. With target 3 and count 2, a
  // report of 1 saves 3 with completion 0 here, and the save further down repeats it with
  // completion 1.
  save->Save_Quest(code, record->m_strTime, record->m_iNumber, 0, record->m_iRequireCount, counts);
  if (counts.front() < target) return;
  m_quests.m_clearDatas[code] = true;
  UIManager::instance()->SetActive_NewIcon_inNote(BookType::QUEST, true, -1);
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Init_QuestClearWidget(code, m_quests.m_questDataDic[code].owner);
  save->Save_Quest(code, record->m_strTime, record->m_iNumber, 1, record->m_iRequireCount, counts);
  engine::Log::Info("QuestManager: daily quest reached " + code);
}

void DailyQuestProgress::CheckFinal() {
  const std::string final = m_quests.m_finDailyQuestCode;
  if (final.empty()) return;
  const std::string& running = m_quests.m_currentDailyQuestCode;
  // The day is through when no quest runs, or when nothing waits and the running one is flagged.
  // The order of the tests keeps an empty code from being added to the flag map as a key.
  const bool reached = running.empty() || (m_quests.m_dailyQuestQueue.empty() && m_quests.m_clearDatas[running]);
  if (!reached) return;
  m_quests.m_clearDatas[final] = true;
  SaveManager* save = SaveManager::instance();
  const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(final);
  // Later reports come through here again, so a final record already in its slot and complete is
  // not written once more.
  if (record && record->m_iNumber == QuestManager::kFinalDailySlot && record->m_iCompleteCount == 1) return;
  save->Save_Quest(final, record ? record->m_strTime : std::string(), QuestManager::kFinalDailySlot, 1,
                   record ? record->m_iRequireCount : std::nullopt, record ? record->m_iCurrentCount : std::nullopt);
}

int DailyQuestProgress::ServedTea() const {
  auto row = m_quests.m_questDataDic.find(m_quests.m_currentDailyQuestCode);
  // A missing code, an unknown row, another kind or a row without needs all end in -1.
  if (m_quests.m_currentDailyQuestCode.empty() || row == m_quests.m_questDataDic.end() || row->second.kind != "DailyQuest" ||
      row->second.needitem.empty()) {
    return -1;
  }
  const Need need = ReadNeed(row->second.needitem.front());
  if (need.single || need.type != "Serve") return -1;
  const ItemManager::ItemInfo* tea = ItemManager::instance()->Get_ItemInfo(need.name);
  return tea ? tea->m_iItemCode : -1;
}

void DailyQuestProgress::NextAfterClaim(const std::string& claimed) {
  if (claimed == m_quests.m_finDailyQuestCode) m_quests.m_finDailyQuestCode.clear();
  // Only the running quest moves the day on; the final one may be claimed while the fifth still waits.
  if (claimed != m_quests.m_currentDailyQuestCode) return;
  // Cleared before the queue is tested: when nothing waits, the empty code tells CheckFinal that
  // no quest runs.
  m_quests.m_currentDailyQuestCode.clear();
  if (m_quests.m_dailyQuestQueue.empty()) return;
  // Copied, because pop_front destroys the element.
  const std::string next = m_quests.m_dailyQuestQueue.front();
  m_quests.m_dailyQuestQueue.pop_front();
  m_quests.m_currentDailyQuestCode = next;
  // A code drawn again keeps no flag from an earlier round.
  m_quests.m_clearDatas[next] = false;
  m_quests.Give_Item(next);
  SaveManager* save = SaveManager::instance();
  const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(next);
  // Completion goes back to 0 and the quest takes the daily slot, while the deadline, targets and
  // counts are carried over from its record, if it has one.
  save->Save_Quest(next, record ? record->m_strTime : std::string(), QuestManager::kDailySlot, 0,
                   record ? record->m_iRequireCount : std::nullopt, record ? record->m_iCurrentCount : std::nullopt);
  engine::Log::Info("QuestManager: daily quest " + next + " runs next");
}

}  // namespace game
