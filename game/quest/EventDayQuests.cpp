/*
 * Builds a day's run of quests from the quest table and the save records, counts progress for the
 * running one and flags the final one when the run is through. Init_EventQuestQueue has to come
 * first: it sets the event-day mark, the seconds left in the day, the running code and the queue,
 * which the final-quest methods read. Reports then go through Increase_RequireCount_Event into the
 * record. Clear flags sit in the quest manager's map, deadlines, slots and counts in SaveManager.
 * Row order matters: a row with a requirement opens a day, and the rows behind it continue that
 * day.
 */
#include "game/quest/EventDayQuests.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "game/core/BookType.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestBookUI.h"
#include "game/quest/QuestManager.h"

namespace game {

namespace {

constexpr const char* kDaily = "DailyQuest";
// The kind value of QuestManager::TYPE::None and Serve.
constexpr int kTypeNone = 10;
constexpr int kTypeServe = 0;

// Empty parts are kept, and the result has at least one part: "a//b" gives "a", "" and "b", and an
// empty text gives one empty part.
std::vector<std::string> SplitAtBars(const std::string& text) {
  std::vector<std::string> out;
  for (size_t start = 0;;) {
    const size_t bar = text.find('/', start);
    out.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

std::string BeforeUnderscore(const std::string& text) { return text.substr(0, text.find('_')); }

}  // namespace

// Rounds the game time down to midnight and adds a day, so 18:00:00 gives 21600. The difference is
// taken in milliseconds, which keeps fractions of a second.
float EventDayQuests::SecondsToDayEnd() {
  using namespace std::chrono;
  const TimeManager::DateTime game = TimeManager::Get_GameTime();
  const auto nextDay = floor<days>(game) + days{1};
  return static_cast<float>(duration_cast<milliseconds>(nextDay - game).count()) / 1000.0f;
}

// An empty result marks a row that continues a day; any text marks one that opens a day.
std::string EventDayQuests::FirstRequire(const questData& row) { return row.require.empty() ? std::string() : row.require.front(); }

bool EventDayQuests::IsFinalRow(const questData& row) const {
  // An untranslated marker would make every row without a text a final row.
  const std::string marker = PopupManager::instance()->GetOutputContext("DailyQuest_Fin");
  return !marker.empty() && marker != "DailyQuest_Fin" && row.context == marker;
}

bool EventDayQuests::IsQueued(const std::string& code) const {
  return std::find(m_eventQuestCodeQueue.begin(), m_eventQuestCodeQueue.end(), code) != m_eventQuestCodeQueue.end();
}

// A quest without a record counts as not finished. Where the difference matters, callers ask for
// the record itself.
int EventDayQuests::CompleteCount(const std::string& code) {
  std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(code);
  return record ? record->m_iCompleteCount : 0;
}

void EventDayQuests::SetClear(const std::string& code, bool clear) { m_quests.ClearData()[code] = clear; }

// Uses find, so asking about an unknown code does not add it to the manager's map.
bool EventDayQuests::IsClear(const std::string& code) {
  auto found = m_quests.ClearData().find(code);
  return found != m_quests.ClearData().end() && found->second;
}

// Overwrites an existing record, so progress and completion start again at 0. A code that is not
// in the table is left alone.
void EventDayQuests::FreshRecord(const std::string& code, float seconds, int slot) {
  auto row = m_quests.QuestDataDic().find(code);
  if (row == m_quests.QuestDataDic().end()) return;
  // A reference into the table: a missing or empty count is filled in there as "1" and stays so
  // for later readers.
  std::vector<std::string>& counts = row->second.needitemcount;
  if (counts.empty()) counts.emplace_back();
  if (counts.front().empty()) counts.front().assign(1, '1');
  // "3" asks for 3; a text that is no whole number is logged and asks for 1.
  const std::optional<int> target = TableReader::WholeNumber(counts.front());
  if (!target) engine::Log::Warning("EventDayQuests: " + code + " needs \"" + counts.front() + "\", not a count; 1 is asked");
  SaveManager::instance()->Save_Quest(code, TimeManager::Calculate_DestTime(seconds), slot, 0, std::vector<int>{target.value_or(1)},
                                      std::vector<int>{0});
}

// The completion count and progress stay, so a finished quest is still recognised as finished
// after it has given up its slot.
void EventDayQuests::FreeRecord(const std::string& code) {
  std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(code);
  if (!record) return;
  SaveManager::instance()->Save_Quest(code, "", -1, record->m_iCompleteCount, record->m_iRequireCount, record->m_iCurrentCount);
}

// An empty deadline, as FreeRecord writes it, is not out of day. With 3600 seconds left the record
// holds; with 0 or with 90000 it does not.
bool EventDayQuests::OutOfDay(const std::string& deadline) {
  if (deadline.empty()) return false;
  const double left = TimeManager::Calculate_TimeDiff(deadline);
  return left <= 0.0 || left > kMaxAhead;
}

void EventDayQuests::Init_EventQuestQueue(const std::string& kind, const std::string& code) {
  m_eventQuestCodeQueue.clear();
  const std::vector<std::string> codes = m_quests.Get_QuestCode_Kind(kind);
  auto& table = m_quests.QuestDataDic();
  SaveManager* save = SaveManager::instance();
  m_isEventDay = false;
  const int today = TimeManager::Get_GameToday();
  // Init_EventFinQuest takes the final quest's deadline from this member, so it must be set before
  // that call.
  m_time = SecondsToDayEnd();
  // The deadline of the day's records: the end of the dated day (today).
  float dayTime = m_time;
  // The list's size stands for "no dated row found".
  size_t from = codes.size();

  if (!code.empty()) {
    auto at = std::find(codes.begin(), codes.end(), code);
    if (at == codes.end()) {
      // The code does not belong to this kind. The nested call gets an empty code and so takes the
      // other branch, which ends the recursion after one step; clearing the running code keeps it
      // from being picked up there.
      m_currentEventQuestCode.clear();
      Init_EventQuestQueue(kDaily, "");
      return;
    }
    m_currentEventQuestCode = code;
    std::optional<QuestSaveInfo> running = save->Get_QuestInfo(QuestManager::kDailySlot);
    // The record in the daily slot belongs to another day, so it gives up the slot before the day
    // is set up again.
    if (running && OutOfDay(running->m_strTime)) {
      m_currentEventQuestCode.clear();
      FreeRecord(running->m_strCode);
      Init_EventQuestQueue(kDaily, "");
      // Set after the nested call, which may have turned it on.
      m_isEventDay = false;
      m_quests.isRemoveQuest = true;
      return;
    }
    m_isEventDay = true;
    // The size is tested before a code is added, so with a limit of 4 the queue can grow to five
    // codes.
    for (auto it = at + 1; it != codes.end() && m_eventQuestCodeQueue.size() <= kQueueLimit; ++it) {
      const questData& row = table[*it];
      // The next row with a requirement opens another day, so this day's run ends here.
      if (!FirstRequire(row).empty()) break;
      if (IsFinalRow(row)) continue;
      if (save->Get_QuestInfo(*it)) {
        // A recorded quest that is unfinished waits again with its saved progress; a finished one
        // is left out.
        if (CompleteCount(*it) < 1 && !IsQueued(*it)) m_eventQuestCodeQueue.push_back(*it);
      } else {
        FreshRecord(*it, m_time, -1);
        if (!IsQueued(*it)) m_eventQuestCodeQueue.push_back(*it);
      }
    }
  } else {
    for (size_t i = 0; i < codes.size(); ++i) {
      // An empty or non-numeric requirement gives no number, and an empty optional never equals
      // today.
      if (TableReader::WholeNumber(FirstRequire(table[codes[i]])) == today) {
        from = i;
        break;
      }
    }
    if (from < codes.size()) {
      m_isEventDay = true;
      const std::string& opening = codes[from];
      if (save->Get_QuestInfo(opening)) {
        // A finished opening quest is not run again; the running code can then be filled from the
        // queue further down.
        if (CompleteCount(opening) < 1) m_currentEventQuestCode = opening;
      } else {
        m_currentEventQuestCode = opening;
        FreshRecord(opening, dayTime, -1);
        m_quests.Give_Item(opening);
      }
    } else if (m_currentEventQuestCode.empty()) {
      // Nothing is dated today and nothing runs. The event-day mark is still off, so this call
      // ends by clearing the final code.
      Init_EventFinQuest(kDaily);
      return;
    } else {
      // Carries on from the quest already running. If it is not in the list, this is the list's
      // size and the loop below adds nothing.
      from = static_cast<size_t>(std::find(codes.begin(), codes.end(), m_currentEventQuestCode) - codes.begin());
    }
    m_isEventDay = true;
    // Starts behind the opening or running row and stops at the next dated row or the final row.
    for (size_t i = from + 1; i < codes.size() && m_eventQuestCodeQueue.size() <= kQueueLimit; ++i) {
      const questData& row = table[codes[i]];
      if (!FirstRequire(row).empty() || IsFinalRow(row)) break;
      if (CompleteCount(codes[i]) >= 1 || IsQueued(codes[i])) continue;
      if (!save->Get_QuestInfo(codes[i])) FreshRecord(codes[i], m_time, -1);
      m_eventQuestCodeQueue.push_back(codes[i]);
    }
  }

  if (!m_eventQuestCodeQueue.empty() && m_currentEventQuestCode.empty()) {
    m_currentEventQuestCode = m_eventQuestCodeQueue.front();
    m_eventQuestCodeQueue.pop_front();
    // Has to be read before the fresh record sets the completion count to 0.
    const bool doneBefore = CompleteCount(m_currentEventQuestCode) > 0;
    // A deadline of "now" would end the quest at the next start; it runs to the end of the day.
    FreshRecord(m_currentEventQuestCode, dayTime, -1);
    m_quests.Give_Item(m_currentEventQuestCode);
    if (doneBefore) SetClear(m_currentEventQuestCode, true);
  }
  if (!m_currentEventQuestCode.empty()) {
    if (std::optional<QuestSaveInfo> record = save->Get_QuestInfo(m_currentEventQuestCode)) {
      // Records made above have slot -1. This save puts the running one into the daily slot, where
      // a later start looks for it, and changes nothing else.
      save->Save_Quest(record->m_strCode, record->m_strTime, QuestManager::kDailySlot, record->m_iCompleteCount,
                       record->m_iRequireCount, record->m_iCurrentCount);
      if (record->m_iCompleteCount > 0) SetClear(m_currentEventQuestCode, true);
    }
  }
  AfterQueue();
}

// The final quest is settled before the quest page rebuilds its buttons. A missing main screen,
// note, page or hall is skipped.
void EventDayQuests::AfterQueue() {
  Init_EventFinQuest(kDaily);
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (main && main->m_noteUI) {
    if (auto* page = main->m_noteUI->GetComponentInChildren<QuestBookUI>(true)) page->ResetQuestButtons();
  }
  if (auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First))) {
    hall->Set_Hall_Open(true);
  }
}

// Looks first at the record in the final slot, then for a final row from the running quest onward.
// If no row fits, the code taken from the slot stays.
void EventDayQuests::Init_EventFinQuest(const std::string& kind) {
  SaveManager* save = SaveManager::instance();
  const std::vector<std::string> codes = m_quests.Get_QuestCode_Kind(kind);
  if (std::optional<QuestSaveInfo> fin = save->Get_QuestInfo(QuestManager::kFinalDailySlot)) {
    m_finEventQuestCode = fin->m_strCode;
    if (std::find(codes.begin(), codes.end(), fin->m_strCode) == codes.end()) {
      m_finEventQuestCode.clear();
      // The slot is given up before the nested call, because that call looks in the same slot
      // again.
      FreeRecord(fin->m_strCode);
      Init_EventFinQuest(kDaily);
    } else if (OutOfDay(fin->m_strTime)) {
      m_finEventQuestCode.clear();
      FreeRecord(fin->m_strCode);
      m_quests.isRemoveQuest = true;
    }
  }
  if (!m_isEventDay) {
    m_finEventQuestCode.clear();
  } else {
    auto& table = m_quests.QuestDataDic();
    size_t from = codes.size();
    if (!m_currentEventQuestCode.empty()) {
      from = static_cast<size_t>(std::find(codes.begin(), codes.end(), m_currentEventQuestCode) - codes.begin());
    } else {
      // Runs from the last index down to 0; testing before the decrement keeps the unsigned index
      // from wrapping, also for an empty list.
      for (size_t i = codes.size(); i-- > 0;) {
        if (FirstRequire(table[codes[i]]).empty()) continue;
        if (TableReader::WholeNumber(FirstRequire(table[codes[i]])) == TimeManager::Get_GameToday()) from = i;
        break;
      }
      if (from == codes.size()) {
        m_finEventQuestCode.clear();
        return;
      }
    }
    for (size_t i = from; i < codes.size(); ++i) {
      const questData& row = table[codes[i]];
      if (!FirstRequire(row).empty() || !IsFinalRow(row)) continue;
      std::optional<QuestSaveInfo> record = save->Get_QuestInfo(codes[i]);
      if (!record) {
        m_finEventQuestCode = codes[i];
        // The final quest has no counts of its own, so its record carries neither targets nor
        // progress; it ends with the day.
        save->Save_Quest(codes[i], TimeManager::Calculate_DestTime(m_time), QuestManager::kFinalDailySlot, 0, std::nullopt,
                         std::nullopt);
        break;
      }
      // A final row already finished is passed over and the search goes on.
      if (record->m_iCompleteCount < 1) {
        m_finEventQuestCode = codes[i];
        break;
      }
    }
  }
  // A restored day may already be through, so this does not wait for the next report.
  Check_ClearEventFinQuest();
}

// Ready when no quest runs, or when the queue is empty and the running one is flagged. This sets
// the flag alone; the final quest's record is not touched.
void EventDayQuests::Check_ClearEventFinQuest() {
  if (!m_isEventDay || m_finEventQuestCode.empty()) return;
  if (m_currentEventQuestCode.empty() || (m_eventQuestCodeQueue.empty() && IsClear(m_currentEventQuestCode))) {
    SetClear(m_finEventQuestCode, true);
  }
}

// Matches the report against the running row's first need, adds the amount to its record and
// finishes the quest at the target. The final check follows even when the report does not match.
void EventDayQuests::Increase_RequireCount_Event(int type, const std::string& typeName, const std::string& name, int amount) {
  if (m_currentEventQuestCode.empty()) return;
  auto row = m_quests.QuestDataDic().find(m_currentEventQuestCode);
  if (row == m_quests.QuestDataDic().end() || row->second.needitem.empty()) {
    Check_ClearEventFinQuest();
    return;
  }
  const std::string need = row->second.needitem.front();
  const std::vector<std::string> parts = SplitAtBars(need);
  // "Serve/Tea_1" leaves "Tea_1"; a need without a slash is compared whole.
  const std::string namePart = parts.size() >= 2 ? parts[1] : need;
  std::string reported = name;
  bool matches = false;
  if (type != kTypeNone) {
    // The part behind the underscore is disregarded for served teas: a reported "Tea_3" is taken
    // as the asked "Tea_1".
    if (type == kTypeServe && BeforeUnderscore(reported) == BeforeUnderscore(namePart)) reported = namePart;
    matches = TextUtil::Contains(need, typeName) && namePart == reported;
  } else {
    // A report without a kind can fit a bare need, never one written as type and name.
    matches = namePart == reported && parts.size() == 1;
  }
  if (matches) {
    SaveManager* save = SaveManager::instance();
    std::optional<QuestSaveInfo> record = save->Get_QuestInfo(m_currentEventQuestCode);
    if (record && record->m_iCompleteCount > 0) {
      // Already complete: the flag is restored and the count stays as saved.
      SetClear(m_currentEventQuestCode, true);
    } else if (record) {
      std::vector<int> current = record->m_iCurrentCount.value_or(std::vector<int>{0});
      if (current.empty()) current.push_back(0);
      current.front() += amount;
      // Keeps progress that falls short of the target. With count 1, target 3 and a report of 1,
      // the record now holds 2 and the step below is skipped.
      save->Save_Quest(record->m_strCode, record->m_strTime, record->m_iNumber, record->m_iCompleteCount, record->m_iRequireCount,
                       current);
      // A record without a target list asks for 1.
      const std::vector<int> target = record->m_iRequireCount.value_or(std::vector<int>{1});
      if (!target.empty() && current.front() >= target.front()) {
        SetClear(m_currentEventQuestCode, true);
        m_quests.Show_QuestClear(m_currentEventQuestCode);
        save->Save_Quest(record->m_strCode, record->m_strTime, record->m_iNumber, 1, record->m_iRequireCount, current);
      }
    }
  }
  Check_ClearEventFinQuest();
}

void EventDayQuests::Clear_AllEventQuest() {
  // The delayed function captures nothing, so it does not depend on this object when it runs.
  m_quests.Invoke(
      [] {
        PopupManager* popups = PopupManager::instance();
        ItemManager* items = ItemManager::instance();
        ItemManager::ItemInfo* heart = items->Get_ItemInfo(std::string("Heart"));
        // Without the catalogue item there is neither a popup nor a reward.
        if (!heart) {
          engine::Log::Warning("EventDayQuests: the catalogue has no Heart; no reward");
          return;
        }
        popups->Initiate_GettingPopup(popups->GetOutputContext("system_0196"), "system_0197", heart->m_iItemCode,
                                      PopupNotice::POPUP_TYPE::NORMAL);
        popups->Set_GettingCounts({kRewardHearts});
        // The popup, the stock and the toast take the same constant, so the number shown is the
        // number given.
        items->Add_Item(heart, kRewardHearts);
        if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast("Heart", kRewardHearts);
      },
      1.0f, "Clear_AllEventQuest");
}

}  // namespace game
