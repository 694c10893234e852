/*
 * Keeps the day's quests in step across the saved list text, the quest records and the manager's
 * running code, queue and clear flags. Start resumes today's list or builds one, Tick rolls it
 * over when the clock's day changes, and Reroll and Place rewrite it during the day.
 * DailyQuestList makes and reads the text; the code here saves it and hands out the slots, with -1
 * for a quest that waits or was let go. BeginDay has to run before Apply or Resume, which append
 * to the queue it clears and use the m_time it sets.
 */
#include "game/quest/DailyQuestDay.h"

#include <algorithm>
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/quest/DailyQuestList.h"
#include "game/quest/QuestManager.h"
#include "game/story/UI_Book.h"

namespace game {

namespace {

// Rerolls drawn before the running quest is kept as it is.
constexpr int kRerollDraws = 20;
// Never more records than this stand in one slot; the bound only guards a broken save.
constexpr int kMaxFreed = 64;

// Make leaves empty entries at the end when it runs out of quests; dropping them lets Reroll
// compare real quests only.
std::vector<std::string> Filled(const std::vector<std::string>& entries) {
  std::vector<std::string> out;
  for (const std::string& entry : entries) {
    if (!entry.empty()) out.push_back(entry);
  }
  return out;
}

// Shows the quest tab again when the book is open, so it lists the new day's quests.
engine::Routine RefreshQuestUI() {
  co_await engine::WaitFrames(2);
  UIManager* ui = UIManager::instance();
  UI_Main* main = ui ? ui->UI_MAIN() : nullptr;
  engine::GameObject* note = main ? main->m_noteUI.get() : nullptr;
  // A closed note stays closed: the off-and-on switch below would otherwise open it when the day
  // turns.
  if (!note || !note->activeInHierarchy()) co_return;
  note->SetActive(false);
  note->SetActive(true);
  if (UI_Book* book = note->GetComponent<UI_Book>()) book->ChangeCategory(BookType::QUEST);
}

}  // namespace

float DailyQuestDay::SecondsToDayEnd() {
  using namespace std::chrono;
  // The result is at least 1, because end is always later than now: with 29.8 seconds left it is
  // 30, and exactly at midnight it is the full 86400 of the day just begun.
  const TimeManager::DateTime now = TimeManager::Get_GameTime();
  const TimeManager::DateTime end = floor<days>(now) + days{1};
  // Whole seconds, rounded up: the deadlines written from it then fall on the day's end, not a second
  // before it (the clock, not this count, decides the rollover).
  return static_cast<float>(ceil<seconds>(end - now).count());
}

// Stamps the day that Tick compares with the clock. The running code, the final code and the clear
// flags are not touched here.
void DailyQuestDay::BeginDay() {
  m_quests.m_dailyQuestQueue.clear();
  m_quests.m_dailyDay = TimeManager::Get_GameToday();
  m_quests.m_time = SecondsToDayEnd();
}

// One bad entry turns down the whole list. A text that ends at its dash gives one empty entry, so
// it is turned down too.
bool DailyQuestDay::Usable(const std::vector<std::string>& entries) const {
  for (const std::string& entry : entries) {
    auto row = m_quests.m_questDataDic.find(DailyQuestList::CodeOf(entry));
    if (entry.empty() || row == m_quests.m_questDataDic.end() || row->second.kind != "DailyQuest") return false;
  }
  return true;
}

// An empty code means no daily quest is running. Today's list is resumed only when it holds the
// code; a code that today's list lacks, or one left with another day's list, goes through
// ResetWith.
void DailyQuestDay::Start(const std::string& code) {
  BeginDay();
  SaveManager* save = SaveManager::instance();
  const std::string list = save->Get_GeneralInfo(DailyQuestList::kListKey);
  if (list.empty()) {
    if (!code.empty()) return Start("");
    return Apply(DailyQuestList(m_quests).Make());
  }
  const std::optional<int> day = DailyQuestList::Day(list);
  if (!day) engine::Log::Warning("QuestManager: the saved daily list \"" + list + "\" has no day; today's list is built afresh");
  // A list of another day, or without a day, leaves kept empty, so no code is found in it and
  // Usable is not asked.
  const bool today = day && *day == TimeManager::Get_GameToday();
  const std::vector<std::string> kept = today ? DailyQuestList::Entries(list) : std::vector<std::string>{};
  if (today && !Usable(kept)) {
    engine::Log::Warning("QuestManager: the saved daily list \"" + list +
                         "\" has an empty entry or a quest the table no longer knows; today's list is built afresh");
    return ResetWith(code);
  }
  const bool holdsCode = std::any_of(kept.begin(), kept.end(),
                                     [&](const std::string& entry) { return DailyQuestList::CodeOf(entry) == code; });
  if (!code.empty() && !holdsCode) return ResetWith(code);
  if (!code.empty()) return Resume(code, kept);
  // Today's list with nothing running: the day's quests were all claimed.
  if (!kept.empty()) return TakeFinalFromSave();
  Apply(DailyQuestList(m_quests).Make());
}

void DailyQuestDay::ResetWith(const std::string& code) {
  SaveManager* save = SaveManager::instance();
  if (!code.empty()) DailyQuestList(m_quests).CreateRecord(code, 0.0f, -1);
  // The list has to be blanked before Start runs: with an unusable list of today still saved,
  // Start would call back here without end.
  save->Save_GeneralInfo(DailyQuestList::kListKey, "");
  FreeSlot(QuestManager::kDailySlot, true);
  Start("");
}

void DailyQuestDay::FreeSlot(int slot, bool clearProgress) {
  SaveManager* save = SaveManager::instance();
  for (int freed = 0; freed < kMaxFreed; ++freed) {
    // The lookup gives one record at a time. Saving that record with slot -1 takes it out of this
    // slot, so the next lookup finds another one or nothing, which ends the loop.
    const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(slot);
    if (!record) return;
    if (clearProgress) {
      save->Save_Quest(record->m_strCode, "", -1, 0, std::nullopt, std::nullopt);
    } else {
      save->Save_Quest(record->m_strCode, "", -1, record->m_iCompleteCount, record->m_iRequireCount,
                       record->m_iCurrentCount);
    }
  }
  engine::Log::Error("QuestManager: slot " + std::to_string(slot) + " still holds records after " +
                     std::to_string(kMaxFreed) + " were let go");
}

void DailyQuestDay::TakeFinalFromSave() {
  const std::optional<QuestSaveInfo> final = SaveManager::instance()->Get_QuestInfo(QuestManager::kFinalDailySlot);
  if (!final || m_quests.m_questDataDic.count(final->m_strCode) == 0) return;
  m_quests.m_finDailyQuestCode = final->m_strCode;
  if (final->m_iCompleteCount >= 1) m_quests.m_clearDatas[final->m_strCode] = true;
}

void DailyQuestDay::Resume(const std::string& code, const std::vector<std::string>& entries) {
  DailyQuestList list(m_quests);
  m_quests.m_currentDailyQuestCode = code;
  const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(code);
  // Compares the first counts only: a need of 3 with 3 done is reached, with 2 done it is not, and
  // a record lacking either count is not reached.
  const bool reached = record && record->m_iRequireCount && record->m_iCurrentCount && !record->m_iRequireCount->empty() &&
                       !record->m_iCurrentCount->empty() && record->m_iCurrentCount->front() >= record->m_iRequireCount->front();
  m_quests.m_clearDatas[code] = reached;
  bool after = false;
  // With a/b/c saved and b running, a is passed over, b gets its reward and tea back but keeps its
  // record and progress, and c is queued with a fresh record.
  for (const std::string& entry : entries) {
    const std::string entryCode = DailyQuestList::CodeOf(entry);
    if (after) {
      m_quests.m_dailyQuestQueue.push_back(entryCode);
      list.ApplyEntry(entry);
      list.CreateRecord(entryCode, m_quests.m_time, -1);
      m_quests.m_clearDatas[entryCode] = false;
    } else if (entryCode == code) {
      list.ApplyEntry(entry);
      after = true;
    }
  }
  TakeFinalFromSave();
}

void DailyQuestDay::Apply(const std::string& text) {
  DailyQuestList list(m_quests);
  SaveManager::instance()->Save_GeneralInfo(DailyQuestList::kListKey, text);
  // The day's records are the only ones in the daily slots: a stale one would win at the next start.
  FreeSlot(QuestManager::kDailySlot, false);
  FreeSlot(QuestManager::kFinalDailySlot, false);
  m_quests.m_currentDailyQuestCode.clear();
  m_quests.m_finDailyQuestCode.clear();
  const std::vector<std::string> entries = Filled(DailyQuestList::Entries(text));
  if (entries.empty()) {
    engine::Log::Warning("QuestManager: no daily quest could be drawn for today");
    return;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string code = DailyQuestList::CodeOf(entries[i]);
    list.ApplyEntry(entries[i]);
    if (i == 0) {
      m_quests.m_currentDailyQuestCode = code;
    } else {
      m_quests.m_dailyQuestQueue.push_back(code);
    }
    list.CreateRecord(code, m_quests.m_time, i == 0 ? QuestManager::kDailySlot : -1);
    m_quests.m_clearDatas[code] = false;
  }
  // The final quest is whichever daily comes first in the manager's order. Candidates leaves
  // kFinalCode out by name, so the table has to list that code first for the two to mean the same
  // quest.
  const std::vector<std::string> dailies = m_quests.Get_QuestCode_Kind("DailyQuest");
  if (dailies.empty()) return;
  m_quests.m_finDailyQuestCode = dailies.front();
  list.CreateRecord(dailies.front(), m_quests.m_time, QuestManager::kFinalDailySlot);
  m_quests.m_clearDatas[dailies.front()] = false;
  engine::Log::Info("QuestManager: daily quests of the day " + text);
}

void DailyQuestDay::Rollover() {
  // Every midnight builds the next day's list: a game left running for days gets each day's quests.
  BeginDay();
  Apply(DailyQuestList(m_quests).Make());
}

bool DailyQuestDay::Reroll() {
  const std::string running = m_quests.m_currentDailyQuestCode;
  SaveManager* save = SaveManager::instance();
  const std::vector<std::string> old = Filled(DailyQuestList::Entries(save->Get_GeneralInfo(DailyQuestList::kListKey)));
  auto at = std::find_if(old.begin(), old.end(), [&](const std::string& e) { return DailyQuestList::CodeOf(e) == running; });
  if (running.empty() || at == old.end()) return false;
  const size_t position = static_cast<size_t>(at - old.begin());

  // The new list is found first, so a failed reroll leaves the day as it was.
  DailyQuestList list(m_quests);
  std::string text;
  std::vector<std::string> entries;
  for (int draw = 0; draw < kRerollDraws; ++draw) {
    const std::string candidate = list.Make();
    std::vector<std::string> filled = Filled(DailyQuestList::Entries(candidate));
    // With b running at position 1 of a/b/c, a draw d/e/f is taken because e is not b. A draw with
    // fewer than two filled entries, or with b in second place again, is thrown away.
    if (filled.size() > position && DailyQuestList::CodeOf(filled[position]) != running) {
      text = candidate;
      entries = std::move(filled);
      break;
    }
  }
  if (text.empty()) {
    engine::Log::Warning("QuestManager: no other daily quest for position " + std::to_string(position + 1) + "; " +
                         running + " keeps running");
    return false;
  }
  // The old quest loses its progress and its slot first. The slot is emptied before the loop
  // writes the new running record, because FreeSlot would let that one go as well.
  list.CreateRecord(running, m_quests.m_time, -1);
  FreeSlot(QuestManager::kDailySlot, false);
  m_quests.m_dailyQuestQueue.clear();
  save->Save_GeneralInfo(DailyQuestList::kListKey, text);
  // Entries before position are in the saved text but are not started, just as Resume passes them
  // over after a restart.
  for (size_t i = position; i < entries.size(); ++i) {
    const std::string code = DailyQuestList::CodeOf(entries[i]);
    list.ApplyEntry(entries[i]);
    m_quests.m_clearDatas[code] = false;
    if (i == position) {
      m_quests.m_currentDailyQuestCode = code;
    } else {
      m_quests.m_dailyQuestQueue.push_back(code);
    }
    list.CreateRecord(code, m_quests.m_time, i == position ? QuestManager::kDailySlot : -1);
  }
  engine::Log::Info("QuestManager: daily quest " + running + " rerolled to " + m_quests.m_currentDailyQuestCode);
  return true;
}

bool DailyQuestDay::Place(const std::string& code, float seconds) {
  auto row = m_quests.m_questDataDic.find(code);
  if (row == m_quests.m_questDataDic.end() || row->second.kind != "DailyQuest" || code == DailyQuestList::kFinalCode) {
    return false;
  }
  SaveManager* save = SaveManager::instance();
  const std::string text = save->Get_GeneralInfo(DailyQuestList::kListKey);
  const size_t dash = text.find('-');
  if (dash != std::string::npos) {
    // The code stands once in the list, where the running quest stood, so a reroll or a restart finds it.
    const std::string& running = m_quests.m_currentDailyQuestCode;
    std::string joined;
    bool first = true;
    for (const std::string& entry : DailyQuestList::Entries(text)) {
      const std::string entryCode = DailyQuestList::CodeOf(entry);
      // With a running in D-a,x/b,y/c,z, placing c turns a's entry into a bare c and drops the old
      // c entry, giving D-c/b,y. A bare code has no reward field, so ApplyEntry leaves the quest's
      // row alone.
      if (entryCode == code && code != running) continue;
      if (!first) joined += '/';
      joined += !running.empty() && entryCode == running ? code : entry;
      first = false;
    }
    save->Save_GeneralInfo(DailyQuestList::kListKey, text.substr(0, dash + 1) + joined);
  }
  // A placed quest that was waiting leaves the queue, or it would be running and waiting at once.
  auto queued = std::find(m_quests.m_dailyQuestQueue.begin(), m_quests.m_dailyQuestQueue.end(), code);
  if (queued != m_quests.m_dailyQuestQueue.end()) m_quests.m_dailyQuestQueue.erase(queued);
  FreeSlot(QuestManager::kDailySlot, false);
  if (!DailyQuestList(m_quests).CreateRecord(code, seconds, QuestManager::kDailySlot)) return false;
  m_quests.m_currentDailyQuestCode = code;
  m_quests.m_clearDatas[code] = false;
  return true;
}

void DailyQuestDay::Tick(float deltaTime) {
  // The clock decides when the day has turned: the count-down on frame time alone misses a clock moved
  // by hand or a game held in the background past midnight.
  const bool turned = TimeManager::Get_GameToday() != m_quests.m_dailyDay;
  // Any day other than the stamped one counts as turned, so a clock set back to an earlier day
  // rolls over too.
  if (m_quests.m_time > 0.0f && !turned) {
    m_quests.m_time -= deltaTime;
    return;
  }
  if (!turned) {
    // Frame time ran ahead of the clock: wait for the clock's midnight.
    m_quests.m_time = SecondsToDayEnd();
    return;
  }
  // Rollover stamps the new day and refills m_time, so the next frame counts down again and does
  // not roll over twice.
  Rollover();
  engine::Log::Info("QuestManager: the game day turned, new daily quests");
  m_quests.StartCoroutine(RefreshQuestUI(), "RefreshQuestUI");
}

}  // namespace game
