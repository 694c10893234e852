/*
 * Runs the quest line of the game: it loads the quest table, brings open quests back from the
 * save, queues the ones that are due, offers and accepts them, and pays and closes them on claim.
 * Table rows say what a quest needs, save records hold slot, deadline and counts, and the
 * manager's lists hold what is open or waiting. Initiate has to come first, since it loads the
 * table, creates missing records and restores open quests before it builds the lines. A quest then
 * goes from a waiting line through Add_Quest to the open list, is marked met by Check_ClearQuest,
 * and leaves through Clear_Quest, which queues its followers. Goal tests, feature opening and
 * daily quests go to helpers built afresh for a call around this manager, so state that must
 * outlast the call lives on the manager or in the save.
 */
#include "game/quest/QuestManager.h"

#include <algorithm>

#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "game/core/ItemManager.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/popup/PopupManager.h"
#include "game/quest/DailyQuestDay.h"
#include "game/quest/DailyQuestList.h"
#include "game/quest/DailyQuestProgress.h"
#include "game/quest/QuestGoalTests.h"
#include "game/quest/QuestRandomItems.h"
#include "game/quest/SeasonNotice.h"
#include "game/story/CutSceneManager.h"

namespace game {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

bool Contains(const std::deque<std::string>& list, const std::string& code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

// For these three the saved counts measure progress towards the goal. The queueing tests therefore
// skip CountsReached for them, and Increase_QuestCurrentCount marks them met instead of putting
// them in line.
bool IsCountedQuest(const std::string& code) {
  return code == "MQuest_0022" || code == "NQuest_0010" || code == "NQuest_0011";
}

// The number after the first "_" of a code; codes without one sort first.
int CodeNumber(const std::string& code) {
  // "MQuest_0022" gives 22. The letters before the bar play no part, so "MQuest_0003" and
  // "RQuest_0003" compare as equal and callers that care must test the prefix themselves.
  const size_t bar = code.find('_');
  if (bar == std::string::npos) return 0;
  return TableReader::WholeNumber(code.substr(bar + 1)).value_or(0);
}

// One pass of neighbour swaps: it moves the largest number to the end and nothing more, which is the
// order the quest line was authored for.
std::vector<std::string> OneSwapPass(std::deque<std::string>& queue, bool firstEight, bool& sawEight) {
  // The queue is emptied into a copy, so the caller must push the returned codes back or they are
  // lost. Numbers 5, 3, 4, 1 come back as 3, 4, 1, 5: the 5 is carried to the end while the 1
  // moves up by a single place.
  std::vector<std::string> codes(queue.begin(), queue.end());
  queue.clear();
  for (size_t i = 0; i + 1 < codes.size(); ++i) {
    if (firstEight && codes[i] == "MQuest_0008") sawEight = true;
    // The strict comparison leaves codes with equal numbers in the order they had.
    if (CodeNumber(codes[i + 1]) < CodeNumber(codes[i])) std::swap(codes[i], codes[i + 1]);
  }
  return codes;
}

}  // namespace

// ---- start-up ----

void QuestManager::Initiate() {
  // A second call must not restore the open quests or queue the lines again. The same flag keeps
  // Update from ticking the daily quest before start-up has begun.
  if (m_isInitiated) return;
  m_isInitiated = true;
  // Seeded by the clock: a scripted clock gives the same quest line every run.
  m_random.Seed(static_cast<uint32_t>(engine::DeviceClock::UtcNow().time_since_epoch().count() / 1000) ^ 0x51A7E5u);
  // The flags are cleared before Open_Area reads the saved mask; the other way round, the features
  // opened for good would be lost for this run.
  m_canOpenSomething.fill(false);
  Open_Area();
  // This call loads the table if nothing has yet. The steps below read m_questDataDic and
  // m_tableOrder directly, so they depend on it having run.
  if (QuestDataDic().empty()) engine::Log::Warning("QuestManager: the quest table is empty");
  Create_QuestSaveData();

  SaveManager* save = SaveManager::instance();
  // An open quest comes back while its deadline lies ahead; a passed one closes with the start-up toast.
  auto restore = [&](const QuestSaveInfo& record) {
    const std::string& code = record.m_strCode;
    // Check_ClearQuest raises the completion count but leaves the quest in its slot, so a record
    // can be both open and completed: met, not yet claimed. Setting the flag keeps the goal from
    // being announced a second time. Repeat quests are left out because their count comes from
    // earlier rounds.
    if (m_questDataDic[code].kind != "RepeatQuest" && record.m_iCompleteCount > 0) m_clearDatas[code] = true;
    // A time that does not read as a date counts as passed: the quest ends, the game goes on.
    if (!record.m_strTime.empty() && TimeManager::Calculate_TimeDiff(record.m_strTime) <= 0.0) {
      // Slot -1 takes the quest off the open list while its completion count and its counts stay
      // in the record.
      save->Save_Quest(code, "", -1, record.m_iCompleteCount, record.m_iRequireCount, record.m_iCurrentCount);
      // The flag is only raised here and read after the restore, so several quests that ran out
      // give one toast.
      isRemoveQuest = true;
      engine::Log::Info("QuestManager: quest " + code + " ran out of time while the game was closed");
      return;
    }
    if (IsCurrentQuest(code)) return;
    m_currentQuestCodes.push_back(code);
    // A quest with drawn items needs the same draw as before the restart, so it is read back from
    // the save along with the quest.
    Load_RandomItemCodes(code);
    Open_Something(code);
  };
  // Going by slot number rebuilds m_currentQuestCodes in the order the player had. Records whose
  // quest is no longer in the table are passed over.
  for (int slot = 0; slot < kMaxOpenQuests; ++slot) {
    const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(slot);
    if (record && m_questDataDic.count(record->m_strCode) != 0) restore(*record);
  }
  // Records that shared a slot with a later one (a save from before the slots were renumbered at start)
  // are open quests too: they come back while a slot is free, rather than vanish unseen.
  for (const std::string& code : m_tableOrder) {
    const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(code);
    // A negative number means the quest is not open, and that includes the ones restore has just
    // closed, so a quest that ran out is not handled twice. Numbers from kMaxOpenQuests up lie
    // outside the ordinary slots.
    if (!record || record->m_iNumber < 0 || record->m_iNumber >= kMaxOpenQuests || IsCurrentQuest(code)) continue;
    if (static_cast<int>(m_currentQuestCodes.size()) < kMaxOpenQuests) {
      engine::Log::Warning("QuestManager: quest " + code + " shared slot " + std::to_string(record->m_iNumber) +
                           " with another; it stays open");
      restore(*record);
    } else {
      engine::Log::Warning("QuestManager: quest " + code + " shared a slot and five quests are open; it is let go");
      save->Save_Quest(code, "", -1, record->m_iCompleteCount, record->m_iRequireCount, record->m_iCurrentCount);
    }
  }
  // The open quests take the slots 0 to n-1, so a quest accepted later never lands in a slot still held.
  Reset_QuestNum();
  // The running daily quest goes on while its deadline lies ahead; any other record there is let go.
  std::string runningDaily;
  if (const std::optional<QuestSaveInfo> daily = save->Get_QuestInfo(kDailySlot)) {
    auto row = m_questDataDic.find(daily->m_strCode);
    if (row != m_questDataDic.end() && row->second.kind == "DailyQuest" && !daily->m_strTime.empty() &&
        TimeManager::Calculate_TimeDiff(daily->m_strTime) > 0.0) {
      // The code stays empty unless the record is a daily quest of the table with a deadline still
      // ahead, and Set_DailyQuest below is called in either case.
      runningDaily = daily->m_strCode;
    } else {
      save->Save_Quest(daily->m_strCode, "", -1, daily->m_iCompleteCount, daily->m_iRequireCount, daily->m_iCurrentCount);
    }
  }
  Set_DailyQuest(runningDaily);
  Check_ClearDailyFinQuest();

  // This follows the restore because Enqueue leaves out quests that are already open; run earlier,
  // it would put restored quests in line as well.
  Init_QuestCodeQueue();
  m_isFirst = true;
  Init_Term();
  if (isRemoveQuest) PopupManager::instance()->Initiate_ToastPopup(PopupManager::instance()->GetOutputContext("toast_0091"));
  // The goal of a restored quest may already be met, so the checks run once here as they do after
  // each acceptance.
  Check_HarvestQuest("MQuest_0008");
  Check_DollRandomQuest();
  for (const char* counted : {"MQuest_0022", "NQuest_0010", "NQuest_0011"}) Check_DollNoteQuest(counted);
  engine::Log::Info("QuestManager: " + std::to_string(m_currentQuestCodes.size()) + " quests open, " +
                    std::to_string(m_MandatoryQuests.size()) + " main and " + std::to_string(m_NormalQuests.size()) +
                    " normal in line");
}

// ---- the table and the records ----

std::map<std::string, questData>& QuestManager::QuestDataDic() {
  // The table is loaded on first use. While it stays empty, each call tries again.
  if (m_questDataDic.empty()) Load_JsonData();
  return m_questDataDic;
}

void QuestManager::Load_JsonData() {
  // When no table can be read the rows stay as they were, which at start means empty; Initiate
  // logs that and goes on.
  JsonNode root = JsonManager::instance()->Get_JsonData(kQuestTable, true);
  if (root.IsNull()) return;
  PopupManager* texts = PopupManager::instance();
  std::vector<questData> rows;
  for (const std::string& key : root.Keys()) {
    rows.push_back(questData::FromRow(root[key], [texts](const std::string& code) { return texts->GetOutputContext(code); }));
  }
  Load_JsonRows(rows);
}

// Replaces the whole table. m_questDataDic is sorted by code, so m_tableOrder keeps the order of
// the rows for whatever walks the quests in sequence.
void QuestManager::Load_JsonRows(const std::vector<questData>& rows) {
  m_questDataDic.clear();
  m_tableOrder.clear();
  for (const questData& row : rows) {
    if (row.code.empty()) {
      engine::Log::Error("QuestManager: a quest row without a code is left out");
      continue;
    }
    if (m_questDataDic.count(row.code) != 0) {
      engine::Log::Error("QuestManager: quest " + row.code + " is in the table twice; the first row stands");
      continue;
    }
    m_questDataDic[row.code] = row;
    m_tableOrder.push_back(row.code);
  }
  // A reload also forgets which goals were met in this run; the completion counts in the save are
  // not touched.
  for (const std::string& code : m_tableOrder) m_clearDatas[code] = false;
  m_dailyRewardPlaceholders.clear();
}

std::vector<std::string> QuestManager::Get_QuestCode_Kind(const std::string& kind) {
  QuestDataDic();
  std::vector<std::string> codes;
  for (const std::string& code : m_tableOrder) {
    if (m_questDataDic[code].kind == kind) codes.push_back(code);
  }
  return codes;
}

void QuestManager::Create_QuestSaveData() {
  SaveManager* save = SaveManager::instance();
  for (const std::string& code : m_tableOrder) {
    const std::string& kind = m_questDataDic[code].kind;
    if (kind != "MandatoryQuest" && kind != "NormalQuest" && kind != "RepeatQuest") continue;
    // An existing record is left alone, so progress survives and only quests new to the table get
    // a fresh one.
    if (save->Get_QuestInfo(code)) continue;
    // Only the counted quests start with a target (3, 10 and 15) and a current count of 0. For the
    // others both stay unset, and CountsReached takes an unset target as reached.
    std::optional<std::vector<int>> target;
    std::optional<std::vector<int>> current;
    if (code == "MQuest_0022") target = std::vector<int>{3};
    if (code == "NQuest_0010") target = std::vector<int>{10};
    if (code == "NQuest_0011") target = std::vector<int>{15};
    if (target) current = std::vector<int>{0};
    save->Save_Quest(code, m_questDataDic[code].time, -1, 0, target, current);
  }
}

// The drawn items are stored in the save under the quest's own code, so a quest code must not be
// used as the key of some other general entry.
void QuestManager::Load_RandomItemCodes(const std::string& code) {
  const std::string value = SaveManager::instance()->Get_GeneralInfo(code);
  if (!value.empty()) m_QuestRandomItems[code] = value;
}

void QuestManager::Save_RandomItemInfo(const std::string& code, int itemCode, int count) {
  // Memory and save get the same joined text, so what Load_RandomItemCodes reads after a restart
  // matches what the getters returned before it.
  m_QuestRandomItems[code] = QuestRandomItems::Join({itemCode}, {count});
  SaveManager::instance()->Save_GeneralInfo(code, m_QuestRandomItems[code]);
}

void QuestManager::Save_RandomItemInfo(const std::string& code, const std::vector<int>& itemCodes, const std::vector<int>& counts) {
  m_QuestRandomItems[code] = QuestRandomItems::Join(itemCodes, counts);
  SaveManager::instance()->Save_GeneralInfo(code, m_QuestRandomItems[code]);
}

// Returns -1 when nothing has been drawn for the quest. Callers have to allow for that, as
// Add_Quest does when it works out a deadline.
int QuestManager::Get_RandomItemCode(const std::string& code) const {
  auto it = m_QuestRandomItems.find(code);
  return it == m_QuestRandomItems.end() ? -1 : QuestRandomItems::Single(it->second, false);
}

int QuestManager::Get_RandomItemCount(const std::string& code) const {
  auto it = m_QuestRandomItems.find(code);
  return it == m_QuestRandomItems.end() ? -1 : QuestRandomItems::Single(it->second, true);
}

std::optional<std::vector<int>> QuestManager::Get_RandomItemCodes(const std::string& code) const {
  auto it = m_QuestRandomItems.find(code);
  if (it == m_QuestRandomItems.end()) return std::nullopt;
  return QuestRandomItems::Several(it->second, false);
}

std::optional<std::vector<int>> QuestManager::Get_RandomItemCounts(const std::string& code) const {
  auto it = m_QuestRandomItems.find(code);
  if (it == m_QuestRandomItems.end()) return std::nullopt;
  return QuestRandomItems::Several(it->second, true);
}

std::vector<int> QuestManager::Get_RandomItemCode(int count, const std::vector<int>& itemCodes) {
  return QuestRandomItems::DrawDistinct(count, itemCodes, m_random);
}

// A quest without a record counts as never completed, so whatever requires it stays closed.
int QuestManager::CompleteCount(const std::string& code) {
  const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(code);
  return record ? record->m_iCompleteCount : 0;
}

// Every target needs a current count at least as high at the same position. A target of 3 fails
// with 2 and passes with 3, a missing current entry fails, and a record without a target passes.
bool QuestManager::CountsReached(const QuestSaveInfo& record) {
  if (!record.m_iRequireCount) return true;
  const std::vector<int>& target = *record.m_iRequireCount;
  const std::vector<int> current = record.m_iCurrentCount.value_or(std::vector<int>{});
  for (size_t i = 0; i < target.size(); ++i) {
    if (i >= current.size() || current[i] < target[i]) return false;
  }
  return true;
}

// Each requirement that is a quest must have been completed at least once. The flag decides only
// whether an unknown entry is logged; it counts as met either way.
bool QuestManager::RequiresMet(const questData& row, bool withTutorials) {
  for (const std::string& need : row.require) {
    if (need.empty()) continue;
    if (m_questDataDic.count(need) != 0) {
      if (CompleteCount(need) <= 0) return false;
    } else if (withTutorials) {
      // Tutorials are not numbered in the quest table yet; an unknown entry stands met, with a note.
      engine::Log::Info("QuestManager: " + row.code + " requires " + need + ", which is no quest; taken as met");
    }
  }
  return true;
}

// ---- offers and the customer counters ----

void QuestManager::Increase_Term() {
  ++m_currentTerm;
  ++m_currentRandTerm;
  ++m_currentReturnTerm;
}

void QuestManager::Init_MainTerm() {
  m_currentTerm = 0;
  m_term = Draw(1, 4);
}

void QuestManager::Init_RepeatTerm() {
  m_randTerm = 15;
  m_currentRandTerm = 0;
}

void QuestManager::Init_Term() {
  Init_MainTerm();
  Init_RepeatTerm();
}

bool QuestManager::IsReturnNormalQuest() {
  // A count of 10 passes and restarts at 0, while 1 to 9 do not. The restart happens even when no
  // quest is waiting to return.
  if (m_currentReturnTerm % 10 != 0) return false;
  m_currentReturnTerm = 0;
  return !m_NormalQuests_Return.empty();
}

bool QuestManager::IsQueued(const std::string& code) const {
  return Contains(m_MandatoryQuests, code) || Contains(m_NormalQuests, code) || Contains(m_RepeatQuests, code);
}

void QuestManager::Enqueue(const std::string& code) {
  // The test covers the open list and all three lines, so callers may offer the same code
  // repeatedly without making a duplicate.
  if (IsCurrentQuest(code) || IsQueued(code)) return;
  const std::string& kind = m_questDataDic[code].kind;
  if (kind == "MandatoryQuest") {
    m_MandatoryQuests.push_back(code);
  } else if (kind == "NormalQuest") {
    m_NormalQuests.push_back(code);
  } else {
    // Any kind other than the two above ends up here. Clear_Quest relies on
    // Get_QuestCode_requireCodes having left the daily quests out beforehand.
    m_RepeatQuests.push_back(code);
  }
}

void QuestManager::Init_QuestCodeQueue() {
  SaveManager* save = SaveManager::instance();
  for (const char* kind : {"MandatoryQuest", "NormalQuest", "RepeatQuest"}) {
    const bool isRepeat = std::string(kind) == "RepeatQuest";
    for (const std::string& code : Get_QuestCode_Kind(kind)) {
      const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(code);
      const int complete = record ? record->m_iCompleteCount : 0;
      // A completed main or normal quest is not offered again, but what it opened has to be opened
      // anew, because the feature flags start out cleared in each run.
      if (!isRepeat && complete >= 1) {
        Open_Something(code);
        continue;
      }
      // For ordinary quests the counts are a condition for entering the line, so one with an
      // unreached target waits until Increase_QuestCurrentCount lets it in.
      if (record && !IsCountedQuest(code) && !CountsReached(*record)) continue;
      if (!RequiresMet(m_questDataDic[code], true)) continue;
      Enqueue(code);
    }
  }
  Sort_Queue();
  // This runs again whenever Get_QuestCode refills empty lines; the running flag keeps that from
  // starting another checker.
  Check_ClearQuest_Cor();
}

void QuestManager::Sort_Queue() {
  if (m_MandatoryQuests.size() > 1) {
    bool sawEight = false;
    const std::vector<std::string> codes = OneSwapPass(m_MandatoryQuests, true, sawEight);
    // Pushed before the rest, quest 8 leads the main line. The Contains test in the loop below
    // then drops its second copy.
    if (sawEight) m_MandatoryQuests.push_back("MQuest_0008");
    for (const std::string& code : codes) {
      if (!Contains(m_MandatoryQuests, code)) m_MandatoryQuests.push_back(code);
    }
  }
  if (m_NormalQuests.size() >= 2) {
    bool unused = false;
    for (const std::string& code : OneSwapPass(m_NormalQuests, false, unused)) m_NormalQuests.push_back(code);
  }
}

void QuestManager::Remove_ManatoryQuestQueue() {
  if (!m_MandatoryQuests.empty()) m_MandatoryQuests.pop_front();
}

// Names the next quest to offer, or gives an empty text when there is none this time. The code
// stays in its line until Add_Quest takes it, so an offer that is not accepted can be made again.
std::string QuestManager::Get_QuestCode() {
  if (static_cast<int>(m_currentQuestCodes.size()) >= kMaxOpenQuests) return "";
  if (m_MandatoryQuests.empty() && m_NormalQuests.empty() && m_RepeatQuests.empty()) Init_QuestCodeQueue();
  if (m_currentQuestCodes.empty() && !m_MandatoryQuests.empty()) return m_MandatoryQuests.front();
  const auto mains = std::count_if(m_currentQuestCodes.begin(), m_currentQuestCodes.end(), [this](const std::string& c) {
    auto it = m_questDataDic.find(c);
    return it != m_questDataDic.end() && it->second.kind == "MandatoryQuest";
  });
  // Fewer than two open main quests means the next main quest is offered before any normal one,
  // without a draw.
  if (mains < 2 && !m_MandatoryQuests.empty()) return m_MandatoryQuests.front();
  // A draw of 71 or more offers nothing this time; 0 to 70 goes on to the normal line.
  if (!Has_SlotForSideQuest() || Draw(0, 100) > 70) return "";
  if (!m_NormalQuests.empty()) {
    const std::string head = m_NormalQuests.front();
    if (!IsCurrentQuest(head)) return head;
    // An open quest at the head would block the line, so it goes to the back. This call still
    // offers nothing, and the next one sees the new head.
    m_NormalQuests.push_back(head);
    Sort_Queue();
  }
  return "";
}

bool QuestManager::Has_SlotForSideQuest() const {
  const int open = static_cast<int>(m_currentQuestCodes.size());
  if (open >= kMaxOpenQuests) return false;
  // The last free slot is held back for a main quest that is waiting while none is open. With five
  // slots, three open quests leave room for a side quest; with four open and a main quest in line,
  // there is room only if one of the four is a main quest.
  if (open < kMaxOpenQuests - 1 || m_MandatoryQuests.empty()) return true;
  return std::any_of(m_currentQuestCodes.begin(), m_currentQuestCodes.end(), [this](const std::string& c) {
    auto it = m_questDataDic.find(c);
    return it != m_questDataDic.end() && it->second.kind == "MandatoryQuest";
  });
}

std::string QuestManager::Get_RandomQuestCode() {
  if (!Has_SlotForSideQuest() || m_RepeatQuests.empty()) return "";
  // The limit ends the search when each quest in the line is open, barred by its group or without
  // items to ask for; without it the loop might never finish.
  for (int draw = 0; draw < 50; ++draw) {
    // The line's size is passed as the upper bound, so the index is valid only because Draw leaves
    // that bound out.
    const std::string code = m_RepeatQuests[static_cast<size_t>(Draw(0, static_cast<int>(m_RepeatQuests.size())))];
    if (IsCurrentQuest(code) || !CanOut_RepeatQuest(code)) continue;
    if (!QuestRandomItems::Draw(*this, code)) continue;
    return code;
  }
  engine::Log::Info("QuestManager: no repeat quest can be offered after 50 draws");
  return "";
}

bool QuestManager::CanOut_RepeatQuest(const std::string& code) const {
  auto row = m_questDataDic.find(code);
  if (row == m_questDataDic.end()) return false;
  for (const std::string& need : row->second.require) {
    // The cast is needed because CompleteCount is not const, although it only reads the save.
    // Requirements that are no quest are ignored, as in RequiresMet.
    if (m_questDataDic.count(need) != 0 && const_cast<QuestManager*>(this)->CompleteCount(need) <= 0) return false;
  }
  auto groupOpen = [this](int first, int last) {
    for (const std::string& open : m_currentQuestCodes) {
      const int n = CodeNumber(open);
      // The prefix test matters because main and normal quests use the same numbers: an open
      // "MQuest_0003" must not block the group 1 to 7.
      if (open.rfind("RQuest_", 0) == 0 && n >= first && n <= last) return true;
    }
    return false;
  };
  const int n = CodeNumber(code);
  // Within each of the two groups one quest may be open at a time. With RQuest_0003 open,
  // RQuest_0005 is refused while RQuest_0010 and RQuest_0016 may still be offered.
  if (n >= 1 && n <= 7) return !groupOpen(1, 7);
  if (n >= 16 && n <= 19) return !groupOpen(16, 19);
  return true;
}

void QuestManager::Set_RandomQuest(const std::string& code) { QuestRandomItems::Draw(*this, code); }

// Looks up requirements backwards: the result is the quests that name this code, in table order. A
// row that names it twice appears twice, which Enqueue absorbs.
std::vector<std::string> QuestManager::Get_QuestCode_requireCodes(const std::string& code) {
  QuestDataDic();
  std::vector<std::string> codes;
  for (const std::string& other : m_tableOrder) {
    const questData& row = m_questDataDic[other];
    if (row.kind == "DailyQuest") continue;
    for (const std::string& need : row.require) {
      if (need == code) codes.push_back(other);
    }
  }
  return codes;
}

// Asking also uses the mark up: the first call for a newly accepted quest returns true and removes
// it, the next returns false.
bool QuestManager::Is_UnckeckQuestCode(const std::string& code) {
  auto it = std::find(m_uncheckQuestCodeList.begin(), m_uncheckQuestCodeList.end(), code);
  if (it == m_uncheckQuestCodeList.end()) return false;
  m_uncheckQuestCodeList.erase(it);
  return true;
}

void QuestManager::Check_QuestButton(const std::string& code) { Is_UnckeckQuestCode(code); }

// ---- acceptance, progress and claims ----

void QuestManager::Add_Quest(const std::string& code) {
  if (IsCurrentQuest(code) || QuestDataDic().count(code) == 0) return;
  if (static_cast<int>(m_currentQuestCodes.size()) >= kMaxOpenQuests) {
    engine::Log::Warning("QuestManager: five quests are open, " + code + " is not taken");
    return;
  }
  const questData& row = m_questDataDic[code];
  // The head is removed without comparing it with the code, so the quest accepted must be the one
  // Get_QuestCode offered from the front of its line.
  if (row.kind == "MandatoryQuest" && !m_MandatoryQuests.empty()) m_MandatoryQuests.pop_front();
  if (row.kind == "NormalQuest" && !m_NormalQuests.empty()) m_NormalQuests.pop_front();
  // Give_Item does nothing for a quest that is already open, so the items must be handed out
  // before the code joins the list.
  Give_Item(code);
  // The goal checks below end in Check_ClearQuest, which ignores quests that are not on this list,
  // so the code has to be added first.
  m_currentQuestCodes.push_back(code);
  Open_Something(code);
  Check_DollRandomQuest();
  Check_HarvestQuest("MQuest_0008");
  for (const char* counted : {"MQuest_0022", "NQuest_0010", "NQuest_0011"}) Check_DollNoteQuest(counted);
  if (!Contains(m_uncheckQuestCodeList, code)) m_uncheckQuestCodeList.push_back(code);

  std::string deadline;
  if (!row.time.empty()) {
    float seconds = 0.0f;
    // A time with a brace is a number of seconds for each item needed. A row time starting "600*{"
    // with a drawn count of 3 gives 600 * 3 = 1800 seconds.
    if (row.time.find('{') != std::string::npos) {
      const float each = static_cast<float>(TableReader::WholeNumber(row.time.substr(0, row.time.find('*'))).value_or(0));
      const std::string first = row.needitemcount.empty() ? std::string() : row.needitemcount.front();
      // A count that itself holds a brace is taken from the items drawn for the quest; a plain one
      // is read from the row, and an unreadable one counts as 1.
      const int needed = first.find('{') != std::string::npos ? Get_RandomItemCount(code)
                                                               : TableReader::WholeNumber(first).value_or(1);
      // Get_RandomItemCount returns -1 when nothing was drawn. Raising that to 1 leaves time for
      // one item rather than no deadline.
      seconds = each * static_cast<float>(std::max(needed, 1));
    } else {
      seconds = static_cast<float>(TableReader::WholeNumber(row.time).value_or(0));
    }
    // A time of zero, or one that cannot be read, leaves the deadline empty, and at start an empty
    // deadline means the quest does not run out.
    if (seconds > 0.0f) deadline = TimeManager::Calculate_DestTime(seconds);
  }
  // The record is read only now because the goal checks above may have raised its completion
  // count; an earlier copy would write the old count back.
  const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(code);
  // The code is already on the list, so its index is the size less one. This fits the save only
  // while the open quests hold slots 0 to n-1, which Reset_QuestNum maintains.
  const int slot = static_cast<int>(m_currentQuestCodes.size()) - 1;
  SaveManager::instance()->Save_Quest(code, deadline, slot, record ? record->m_iCompleteCount : 0,
                                      record ? record->m_iRequireCount : std::nullopt,
                                      record ? record->m_iCurrentCount : std::nullopt);
  engine::Log::Info("QuestManager: quest accepted " + code + " in slot " + std::to_string(slot));
}

void QuestManager::Give_Item(const std::string& code) {
  if (IsCurrentQuest(code) || m_questDataDic.count(code) == 0) return;
  const questData& row = m_questDataDic[code];
  ItemManager* items = ItemManager::instance();
  for (size_t i = 0; i < row.giveitem.size(); ++i) {
    const std::string& name = row.giveitem[i];
    if (name.empty()) continue;
    const std::string countText = i < row.giveitemcount.size() ? row.giveitemcount[i] : std::string();
    // A missing or unreadable count gives one item.
    const int count = countText.empty() ? 1 : TableReader::WholeNumber(countText).value_or(1);
    ItemManager::ItemInfo* info = items->Get_ItemInfo(name);
    if (!info) {
      engine::Log::Warning("QuestManager: " + code + " gives " + name + ", which the catalogue does not know");
      continue;
    }
    // The pot is handed out only to a player who has none, however many quests list it.
    if (name == "RestingPot" && info->m_iItemCount > 0) continue;
    items->Add_Item(info->m_iItemCode, count);
  }
}

// Marks an open quest as met without closing it: slot and deadline stay and the completion count
// goes up. The quest leaves the list only when it is claimed through Clear_Quest.
void QuestManager::Check_ClearQuest(const std::string& code) {
  if (!IsCurrentQuest(code)) return;
  // The flag is tested before it is set below, so repeated checks of a quest that stays met do not
  // announce it again.
  if (!m_clearDatas[code]) Show_QuestClear(code);
  m_clearDatas[code] = true;
  SaveManager* save = SaveManager::instance();
  if (const std::optional<QuestSaveInfo> saved = save->Get_QuestInfo(code)) {
    save->Save_Quest(code, saved->m_strTime, saved->m_iNumber, saved->m_iCompleteCount + 1, saved->m_iRequireCount,
                     saved->m_iCurrentCount);
  }
  engine::Log::Info("QuestManager: quest cleared " + code);
}

// Unlike the overload that takes a code, this one only marks MQuest_0010 as met; it does not claim
// it.
void QuestManager::Clear_Quest() { Check_ClearQuest("MQuest_0010"); }

void QuestManager::Increase_QuestCurrentCount(const std::string& code, const std::vector<int>& counts) {
  SaveManager* save = SaveManager::instance();
  const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(code);
  if (!record || record->m_iCompleteCount > 0) return;
  QuestSaveInfo updated = *record;
  // The list passed in replaces the saved counts, so callers hand over new totals and not the
  // amount to add.
  updated.m_iCurrentCount = counts;
  // Saved before the test below, because Check_ClearQuest reads the record again and would
  // otherwise write the old counts back.
  save->Save_Quest(code, updated.m_strTime, updated.m_iNumber, updated.m_iCompleteCount, updated.m_iRequireCount, counts);
  if (IsCountedQuest(code)) {
    if (CountsReached(updated)) Check_ClearQuest(code);
    return;
  }
  // For a quest that is not counted, reaching the counts does not meet a goal: it lets the quest
  // into its line, provided its requirements are completed too.
  if (!CountsReached(updated) || QuestDataDic().count(code) == 0 || !RequiresMet(m_questDataDic[code], false)) return;
  Enqueue(code);
  Sort_Queue();
}

bool QuestManager::IsQuestClear(const std::string& code) const {
  // Repeatable quests ("RQuest_") are cleared only for the round the manager keeps.
  if (code.rfind("RQuest_", 0) != 0) {
    const std::optional<SaveManager::QuestSaveInfo> saved = SaveManager::instance()->Get_QuestInfo(code);
    if (saved && saved->m_iCompleteCount > 0) return true;
  }
  auto it = m_clearDatas.find(code);
  return it != m_clearDatas.end() && it->second;
}

bool QuestManager::IsCurrentQuest(const std::string& code) const { return Contains(m_currentQuestCodes, code); }

void QuestManager::Clear_Quest(const std::string& code) {
  // Daily quests are not on the open list, so the running one and the final one are let through by
  // their own codes.
  if (!IsCurrentQuest(code) && code != m_currentDailyQuestCode && code != m_finDailyQuestCode) return;
  UIManager::instance()->SetActive_NewIcon_inNote(BookType::QUEST, true, 0);
  SaveManager* save = SaveManager::instance();
  if (const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(code)) {
    // The higher completion count must be saved before the followers are looked at, since
    // RequiresMet reads it from the save. Slot -1 closes the quest.
    save->Save_Quest(code, record->m_strTime, -1, record->m_iCompleteCount + 1, record->m_iRequireCount, record->m_iCurrentCount);
  }
  m_currentQuestCodes.erase(std::remove(m_currentQuestCodes.begin(), m_currentQuestCodes.end(), code), m_currentQuestCodes.end());
  if (code == m_currentDailyQuestCode || code == m_finDailyQuestCode) DailyQuestProgress(*this).NextAfterClaim(code);
  const std::string kind = m_questDataDic.count(code) ? m_questDataDic[code].kind : std::string();
  // Each claimed main quest also counts as one step for the daily quests.
  if (kind == "MandatoryQuest") Increase_RequireCount_Daily(TYPE::None, "{MQ중하나}", 1);
  Start_CutScene(code);

  for (const std::string& next : Get_QuestCode_requireCodes(code)) {
    const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(next);
    if (!record) continue;
    const std::string& nextKind = m_questDataDic[next].kind;
    const bool once = nextKind == "MandatoryQuest" || nextKind == "NormalQuest";
    // Main and normal quests are done once, so a completed one does not return to the line; a
    // repeat quest may.
    if (once && record->m_iCompleteCount > 0) continue;
    // A counted quest's counts are its goal, not its way in (as at start): it follows as soon as it is due.
    if ((!IsCountedQuest(next) && !CountsReached(*record)) || !RequiresMet(m_questDataDic[next], false)) continue;
    Enqueue(next);
    Sort_Queue();
    engine::Log::Info("QuestManager: " + next + " is in line after " + code);
  }
  // The claim may have left a gap in the slots, which has to be closed before another quest is
  // accepted.
  Reset_QuestNum();
  Check_QuestClear(code);
  engine::Log::Info("QuestManager: quest claimed " + code);
}

void QuestManager::Start_CutScene(const std::string& code) {
  if (code == "MQuest_0003") CutSceneManager::instance()->Initiate_CutScene("Velmora");
  if (code == "MQuest_0031") CutSceneManager::instance()->Initiate_CutScene("Capybara");
}

void QuestManager::Check_QuestClear(const std::string& code) {
  if (code == "MQuest_0030") engine::Recorder::Record("QuestManager", "Display_Rating");
}

// Drops a quest without completing it: the deadline is emptied and the completion count stays. The
// met flag is reset so that the goal can be announced afresh if the quest is taken again.
void QuestManager::Remove_Quest(const std::string& code) {
  SaveManager* save = SaveManager::instance();
  if (const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(code)) {
    save->Save_Quest(code, "", -1, record->m_iCompleteCount, record->m_iRequireCount, record->m_iCurrentCount);
  }
  m_clearDatas[code] = false;
  m_currentQuestCodes.erase(std::remove(m_currentQuestCodes.begin(), m_currentQuestCodes.end(), code), m_currentQuestCodes.end());
  Reset_QuestNum();
}

// Makes each open quest's saved slot equal its index in the list. If slots 0, 1 and 2 are held and
// the middle quest goes, the last one moves from 2 to 1; without that, the next accepted quest
// would also be given slot 2 and the two would collide.
void QuestManager::Reset_QuestNum() {
  SaveManager* save = SaveManager::instance();
  for (size_t i = 0; i < m_currentQuestCodes.size(); ++i) {
    const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(m_currentQuestCodes[i]);
    // Records that already hold the right slot are not written again.
    if (!record || record->m_iNumber == static_cast<int>(i)) continue;
    save->Save_Quest(record->m_strCode, record->m_strTime, static_cast<int>(i), record->m_iCompleteCount,
                     record->m_iRequireCount, record->m_iCurrentCount);
  }
}

bool QuestManager::Claim_Quest(const std::string& code) { return QuestGoalTests(*this).Claim(code); }

// ---- feature opening ----

int QuestManager::FeatureBit(OPEN feature) {
  const int n = static_cast<int>(feature);
  // Feature 3 becomes bit 3, the value 8. Numbers outside 1 to 12 give 0, which Open_Area_byType
  // takes as nothing to open.
  return n >= 1 && n <= 12 ? (1 << n) : 0;
}

bool QuestManager::CanUseHere(OPEN feature) const {
  // These two features can be used without having been opened.
  if (feature == OPEN::GIVE_DOLL || feature == OPEN::GIVE_TEA) return true;
  const int n = static_cast<int>(feature);
  // The range test comes before the index, so a value outside 1 to 12 is refused and never reaches
  // the array.
  return n >= 1 && n <= 12 && m_canOpenSomething[static_cast<size_t>(n)];
}

void QuestManager::Save_AreaOpen(OPEN feature) {
  SaveManager* save = SaveManager::instance();
  const std::optional<int> saved = TableReader::WholeNumber(save->Get_GeneralInfo(kOpenAreaKey));
  // The new bit is added to those already saved: a mask of 8 with feature 1 becomes 8 | 2 = 10. If
  // no number can be read from the save, the mask starts with this bit alone.
  const int mask = saved ? (*saved | FeatureBit(feature)) : FeatureBit(feature);
  save->Save_GeneralInfo(kOpenAreaKey, std::to_string(mask));
}

void QuestManager::Open_Area_byType(OPEN feature) {
  if (FeatureBit(feature) == 0) return;
  m_canOpenSomething[static_cast<size_t>(feature)] = true;
  // Writing the mask is what lets Open_Area find the feature again at the next start; the flag
  // above lasts only for this run.
  Save_AreaOpen(feature);
  engine::Log::Info("QuestManager: feature " + std::to_string(static_cast<int>(feature)) + " opened for good");
}

void QuestManager::Open_Somthing(OPEN feature) { QuestGoalTests(*this).OpenForThisRun(feature); }

void QuestManager::Open_Something(const std::string& code) { QuestGoalTests(*this).OpenByQuest(code); }

void QuestManager::Open_Area() {
  const std::optional<int> mask = TableReader::WholeNumber(SaveManager::instance()->Get_GeneralInfo(kOpenAreaKey));
  if (!mask || *mask == 0) return;
  for (int n = 1; n <= 12; ++n) {
    // A saved mask of 10 has bits 1 and 3 set, so features 1 and 3 are opened.
    if ((*mask & (1 << n)) != 0) Open_Somthing(static_cast<OPEN>(n));
  }
}

void QuestManager::Open_All() {
  for (int n = 1; n <= 12; ++n) Open_Area_byType(static_cast<OPEN>(n));
  engine::Log::Info("OpenAreaNum + " + SaveManager::instance()->Get_GeneralInfo(kOpenAreaKey));
}

void QuestManager::Open_Everything_forText() {
  for (OPEN f : {OPEN::HARVEST, OPEN::MAKE_DOLL, OPEN::SPECIAL_SHOP, OPEN::GIVE_DOLL, OPEN::GIVE_TEA, OPEN::OOL,
                 OPEN::ADVENTURE, OPEN::FIX_DOLL}) {
    // The flags are set directly, without Save_AreaOpen, so unlike Open_All this loop leaves the
    // saved mask as it was.
    m_canOpenSomething[static_cast<size_t>(f)] = true;
  }
  QuestGoalTests(*this).AddAreas({OPEN::HARVEST, OPEN::ROASTING, OPEN::SPINNING});
}

// ---- goal tests, forwarded to their helper ----

void QuestManager::Check_ClearQuest_Cor() {
  // The flag is set before the checker starts and is not cleared here, so the manager gets one
  // checker however often the lines are rebuilt.
  if (m_isCheckerRunning) return;
  m_isCheckerRunning = true;
  QuestGoalTests::StartChecker(*this);
}

void QuestManager::Check_ClearQuest_Pass() { QuestGoalTests(*this).Pass(); }

bool QuestManager::Is_ClearQuest(std::vector<std::string>& names, std::vector<std::string>& counts) {
  return QuestGoalTests(*this).ItemsMet(names, counts);
}

// Passes false for includeLock, so this is the strict test. Have_Doll_itemCode asks the same
// question with true.
bool QuestManager::Is_ClearQuest(const std::vector<int>& itemCodes, const std::vector<int>& counts) {
  return QuestGoalTests(*this).DollsByCode(itemCodes, counts, false);
}

bool QuestManager::Is_ClearQuest_Doll(const std::string& code, const std::vector<std::string>& names,
                                      std::vector<std::string>& counts, bool special) {
  const bool met = QuestGoalTests(*this).DollsByName(names, counts, special, false);
  // The result is announced without going through Check_ClearQuest, so no completion count is
  // saved here.
  if (met) Show_QuestClear(code);
  return met;
}

void QuestManager::Check_DollRandomQuest() { QuestGoalTests(*this).DollQuests(); }

void QuestManager::Check_DollNoteQuest(const std::string& code) {
  if (!IsCountedQuest(code)) return;
  const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(code);
  // CountsReached accepts a record without a target, so the target is tested for first; otherwise
  // such a record would be marked met at once.
  if (record && record->m_iRequireCount && CountsReached(*record)) Check_ClearQuest(code);
}

void QuestManager::Check_HarvestQuest(const std::string& code) { QuestGoalTests(*this).Harvest(code); }

int QuestManager::Check_SpecialQuest(const std::string& code) { return QuestGoalTests(*this).Special(code); }

bool QuestManager::IsClearQuest_butCantClear(const std::string& code) { return QuestGoalTests(*this).LockedDollsWouldDo(code); }

bool QuestManager::Have_Doll_itemCode(const std::vector<int>& itemCodes, const std::vector<int>& counts) {
  return QuestGoalTests(*this).DollsByCode(itemCodes, counts, true);
}

// The code has no influence on the result; only the names, the counts and the special flag decide.
// Unlike Is_ClearQuest_Doll, this passes true for includeLock and announces nothing.
bool QuestManager::Check_HaveDoll(const std::string& code, const std::vector<std::string>& names, std::vector<std::string>& counts,
                                  bool special) {
  (void)code;
  return QuestGoalTests(*this).DollsByName(names, counts, special, true);
}

void QuestManager::Show_QuestClear(const std::string& code) { QuestGoalTests(*this).Announce(code); }

// ---- daily quests, forwarded to their helpers ----

void QuestManager::Set_DailyQuest(const std::string& code) { DailyQuestDay(*this).Start(code); }

void QuestManager::Init_DailyQuest() { DailyQuestDay(*this).Rollover(); }

std::string QuestManager::Make_DailyQuestList() { return DailyQuestList(*this).Make(); }

std::string QuestManager::Get_RandomDailyQuestCode_byCategoryNum(const std::vector<std::string>& codes, int category) {
  return DailyQuestList(*this).DrawCode(codes, category);
}

std::string QuestManager::Get_RandomItem_forDaily(const std::string& placeholder) {
  return DailyQuestList(*this).DrawReward(placeholder);
}

bool QuestManager::Judge_CanDisplay_Mat(int itemCode) { return DailyQuestList(*this).OnSaleToday(itemCode); }

bool QuestManager::Create_EventQuestData(const std::string& code, float seconds, int slot) {
  return DailyQuestList(*this).CreateRecord(code, seconds, slot);
}

bool QuestManager::Reset_DailyQuest() { return DailyQuestDay(*this).Reroll(); }

void QuestManager::Increase_RequireCount_Daily(TYPE kind, const std::string& name, int amount) {
  engine::Recorder::Record("QuestManager", "Increase_RequireCount_Daily",
                           engine::Recorder::Join({std::to_string(static_cast<int>(kind)), name, std::to_string(amount)}));
  DailyQuestProgress(*this).Report(static_cast<int>(kind), name, amount);
}

void QuestManager::Check_ClearDailyFinQuest() { DailyQuestProgress(*this).CheckFinal(); }

// The helper takes a manager it may change, so the cast is needed to call it from a const method.
int QuestManager::Get_DailyQuestMenu() const { return DailyQuestProgress(const_cast<QuestManager&>(*this)).ServedTea(); }

void QuestManager::Update() {
  if (m_isInitiated) DailyQuestDay(*this).Tick(engine::Time::deltaTime());
}

// ---- the event chain ----

game::EventQuestController& QuestManager::EventQuestController() {
  // The controller is added to this manager's game object on first use and kept, so later calls
  // work on the same event chain.
  if (!m_eventQuestController) m_eventQuestController = gameObject()->AddComponent<game::EventQuestController>();
  return *m_eventQuestController;
}

void QuestManager::Init_EventQuestController() {
  game::EventQuestController& chain = EventQuestController();
  chain.Set_EventQuestDict(QuestDataDic(), m_tableOrder);
  chain.Set_EventQuestQueue();
}

void QuestManager::See_EventPopup() { SeasonNotice::See_EventPopup(); }
void QuestManager::NeverSeeAgain() { SeasonNotice::NeverSeeAgain(); }
void QuestManager::Display_RemovePopup() { SeasonNotice::Display_RemovePopup(); }
void QuestManager::Increase_RequireCount_Event(TYPE type, const std::string& name, int amount) {
  // The names are looked up by the value of the type, so their order has to follow the TYPE enum.
  // A new type needs its name at the same position, or the lookup gives the wrong name or runs
  // past the end.
  static const char* const kNames[] = {"Serve", "Harvest", "Dry", "Roast", "Earn", "doll", "Adventure", "Soul", "Gift", "AnyServe", "None"};
  m_eventDay.Increase_RequireCount_Event(static_cast<int>(type), kNames[static_cast<int>(type)], name, amount);
}

void QuestManager::See() {
  Invoke([] { SeasonNotice::See_EventPopup(); }, 2.0f, "See");
}

}  // namespace game
