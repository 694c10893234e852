/*
 * Runs one chain of event quests, a random path through the quests of the running mileage event,
 * with one quest at a time counting progress. Set_EventQuestDict has to run before
 * Set_EventQuestQueue, which looks the saved quest up among the kept rows and either restores it
 * or draws a new chain. Reports raise the running quest's saved count, and reaching the target
 * sets its flag in m_clearData. Clear_Quest needs that flag and then moves on to the front of
 * m_questQueue. Update counts down to just past local midnight and starts a new chain. SaveManager
 * carries the running code, counts and tea between starts, but not the queue.
 */
#include "game/quest/EventQuestController.h"

#include <optional>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/BookType.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/quest/EventQuestGraph.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopManager.h"
#include "game/story/UI_Book.h"

namespace game {

namespace {

// These texts are part of the save keys and, in lower case, the filter on a row's kind. Changing
// one would orphan saved chains and drop the event's rows from the table.
const char* TypeName(MileageShopManager::MileageShop_Type type) {
  switch (type) {
    case MileageShopManager::MileageShop_Type::HALLOWEEN: return "HALLOWEEN";
    case MileageShopManager::MileageShop_Type::NEWYEAR: return "NEWYEAR";
    case MileageShopManager::MileageShop_Type::CHRISTMAS: return "CHRISTMAS";
    case MileageShopManager::MileageShop_Type::SUMMER: return "SUMMER";
  }
  // Reached only by a value outside the enumerators; it shares the Halloween name.
  return "HALLOWEEN";
}

// The running event's key (its start year and type, as the mileage shop names it) and the key's ending, so
// an event running across 1 January keeps its chain. Before the shop has named its event, and in saves of
// earlier builds, the device's local year stood in; such a key is read over once.
std::string Key(const char* ending) {
  const MileageShopManager* mileage = MileageShopManager::instance();
  const int year = engine::DeviceClock::CivilOf(engine::DeviceClock::LocalNow()).year;
  const std::string deviceKey = std::to_string(year) + "_" + TypeName(mileage->m_type) + ending;
  if (mileage->EventKey().empty()) return deviceKey;
  const std::string key = mileage->EventKey() + ending;
  SaveManager* save = SaveManager::instance();
  // The copy happens only while the new key is empty, so progress already saved under it is not
  // overwritten. Building a key can therefore write to the save, even when it is asked for by a
  // const getter.
  if (key != deviceKey && save->Get_GeneralInfo(key).empty()) {
    const std::string older = save->Get_GeneralInfo(deviceKey);
    if (!older.empty()) save->Save_GeneralInfo(key, older);
  }
  return key;
}

// An absent record value and an empty list both read as 0, so callers need not tell them apart.
int FirstCount(const std::optional<std::vector<int>>& counts) { return counts && !counts->empty() ? counts->front() : 0; }

// Passed to EventQuestGraph as its draw function; Next takes entry 0 should the index fall outside
// the list.
int DrawIndex(int size) { return QuestManager::instance()->Draw(0, size); }

}  // namespace

// ---- reports ----

void EventQuestController::SetCondition_CurrentEventQuest(const std::string& condition, int amount) {
  // The reports that reached the chain, for scripts and tests to follow.
  engine::Recorder::Record("EventQuestController", "SetCondition_CurrentEventQuest",
                           engine::Recorder::Join({condition, std::to_string(amount)}));
  Report(condition, amount);
}

// Counts without recording, which lets Reset_Quest send its login report unseen by the Recorder.
// Conditions are compared as whole texts, and a report for anything but the running quest's first
// need is dropped.
void EventQuestController::Report(const std::string& condition, int amount) {
  const questData* row = Get_CurrentEventQuest();
  if (!row || Condition(*row) != condition) return;
  Count(amount);
}

void EventQuestController::SetCondition_CurrentEventQuest_Item(const std::string& condition, int itemCode, int amount) {
  engine::Recorder::Record("EventQuestController", "SetCondition_CurrentEventQuest_Item",
                           engine::Recorder::Join({condition, std::to_string(itemCode), std::to_string(amount)}));
  const questData* row = Get_CurrentEventQuest();
  if (!row || Condition(*row) != condition) return;
  // No tea drawn yet (the quest page has not shown the quest) counts nothing.
  if (m_randomItemCode == 0 || itemCode != m_randomItemCode) return;
  Count(amount);
}

// The running code must be in m_eventQuestDict, since at() throws otherwise; both callers make
// sure through Get_CurrentEventQuest.
void EventQuestController::Count(int amount) {
  const std::string code = m_currentQuestCode;
  const questData& row = m_eventQuestDict.at(code);
  SaveManager* save = SaveManager::instance();
  const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(code);
  // The target stored in the record wins over the table's, so a table change does not move the
  // goal of a chain already begun. With a record of 2/5, an amount of 3 gives 5/5, which is not
  // below the target and marks the quest reached.
  const int target = record && record->m_iRequireCount ? FirstCount(record->m_iRequireCount) : Target(row);
  const int count = (record ? FirstCount(record->m_iCurrentCount) : 0) + amount;
  save->Save_Quest(code, record ? record->m_strTime : "", -1, 0, std::vector<int>{target}, std::vector<int>{count});
  engine::Log::Info("EventQuest: " + code + " " + std::to_string(count) + "/" + std::to_string(target));
  if (count < target) return;
  // Every report at or past the target shows the widget again, as the first did.
  m_clearData[code] = true;
  UIManager* ui = UIManager::instance();
  ui->SetActive_NewIcon_inNote(BookType::QUEST, true, -1);
  if (UI_Main* main = ui->UI_MAIN()) main->Init_QuestClearWidget(code, row.owner);
}

// ---- the quest page ----

const questData* EventQuestController::Get_CurrentEventQuest() const {
  // An empty code means no quest runs: nothing was drawn, or the last quest of the chain was
  // claimed. The pointer leads into m_eventQuestDict and ends with the next Set_EventQuestDict
  // that rebuilds it.
  if (m_currentQuestCode.empty()) return nullptr;
  auto row = m_eventQuestDict.find(m_currentQuestCode);
  return row == m_eventQuestDict.end() ? nullptr : &row->second;
}

bool EventQuestController::Is_CurrentQuestClear() const {
  if (!Get_CurrentEventQuest()) return false;
  auto flag = m_clearData.find(m_currentQuestCode);
  return flag != m_clearData.end() && flag->second;
}

// Claims the reached quest and steps the chain forward; false means nothing was claimed and
// nothing was saved. The flag is dropped when Set_Running moves on or the current code is emptied,
// so a second call cannot claim the same quest again.
bool EventQuestController::Clear_Quest() {
  if (!Is_CurrentQuestClear()) {
    engine::Log::Warning("EventQuest: no claimable event quest to claim (\"" + m_currentQuestCode + "\")");
    return false;
  }
  const std::string code = m_currentQuestCode;
  Reset_RandomItem(code);
  SaveManager* save = SaveManager::instance();
  const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(code);
  // The counts are written back unchanged; only the completion argument differs from the 0 that
  // Count passes. It has to be saved before Set_LastQuest, which reads the completion count from
  // the record.
  save->Save_Quest(code, record ? record->m_strTime : "", -1, 1, record ? record->m_iRequireCount : std::nullopt,
                   record ? record->m_iCurrentCount : std::nullopt);
  engine::Log::Info("EventQuest: " + code + " claimed");
  if (m_questQueue.empty()) {
    // The saved code still names the claimed quest; the next start finds it claimed and ends again.
    Set_LastQuest();
    return true;
  }
  // Copied rather than referenced, because pop_front destroys the element.
  const std::string next = m_questQueue.front();
  m_questQueue.pop_front();
  Set_Running(next);
  // Saving the new code makes the next start resume here and not at the quest just claimed.
  if (!next.empty()) Save_QuestCode(next);
  return true;
}

// Asking can change state: for a running quest the saved tea is loaded, or one is drawn and saved.
// Later calls find the saved code and return the same tea, so the quest page can ask as often as
// it likes.
int EventQuestController::RandomItemCode() {
  if (Get_CurrentEventQuest()) Get_RandomItemCode(m_currentQuestCode);
  return m_randomItemCode;
}

// ---- start-up ----

void EventQuestController::Set_EventQuestDict(const std::map<std::string, questData>& table,
                                              const std::vector<std::string>& order) {
  MileageShopManager* mileage = MileageShopManager::instance();
  // Outside an event the dictionaries stay as they were; they are emptied only when they are about
  // to be filled again.
  if (!mileage->m_isEvent) return;
  m_dependenceQuestDict.clear();
  m_eventQuestDict.clear();
  const std::string type = TextUtil::ToLower(TypeName(mileage->m_type));
  std::vector<std::string> codes = order;
  // Without a given order the map's own order, sorted by code, is used. The order carries through
  // to the successor lists and so decides which quest a drawn index means.
  if (codes.empty()) {
    for (const auto& entry : table) codes.push_back(entry.first);
  }
  // Pointers into the caller's table, used only during this call; the kept rows are copied below.
  std::vector<const questData*> rows;
  for (const std::string& code : codes) {
    auto row = table.find(code);
    if (row != table.end() && TextUtil::Contains(TextUtil::ToLower(row->second.kind), type)) rows.push_back(&row->second);
  }
  const EventQuestGraph::Built graph = EventQuestGraph::Build(rows);
  for (const EventQuestGraph::Skipped& bad : graph.skipped) {
    engine::Log::Error("EventQuest: the event quest " + bad.code + " " + bad.reason + "; it is left out");
  }
  m_dependenceQuestDict = graph.successors;
  for (const std::string& code : graph.kept) {
    // Each row's code must equal its key in the table, as at() throws on a code it does not find.
    m_eventQuestDict.emplace(code, table.at(code));
    // emplace leaves an existing flag alone, so loading the table again does not forget a quest
    // already reached.
    m_clearData.emplace(code, false);
  }
  if (!m_eventQuestDict.empty() && m_dependenceQuestDict[""].empty()) {
    engine::Log::Error("EventQuest: no event quest of the " + type + " event has an empty Require; no chain is drawn");
  }
  engine::Log::Info("EventQuest: " + std::to_string(m_eventQuestDict.size()) + " quests of the " + type + " event");
}

// Resumes the saved chain or starts a new one. Only the running quest is restored exactly; the
// quests after it are drawn again from the graph, so they may differ from those queued before the
// restart.
void EventQuestController::Set_EventQuestQueue() {
  if (!MileageShopManager::instance()->m_isEvent) return;
  const std::string saved = Get_CurrentQuestCode();
  // Set before the branches, so the restored chain and the new one both have a running countdown.
  Set_ResetTime();
  if (!saved.empty() && m_eventQuestDict.count(saved) == 0) {
    // A table change can take the saved quest away; today's chain is then drawn anew.
    engine::Log::Warning("EventQuest: the saved quest " + saved + " is no quest of this event; a new chain");
  }
  if (saved.empty() || m_eventQuestDict.count(saved) == 0 || Is_ExpireQuest()) {
    Reset_Quest();
    return;
  }
  // The order matters: Set_Running zeroes the tea, Set_QuestQueue then loads it and fills the
  // queue, and Set_LastQuest can judge only by a filled queue whether the chain has ended.
  Set_Running(saved);
  Set_QuestQueue(m_currentQuestCode);
  Set_LastQuest();
  engine::Log::Info("EventQuest: restored " + saved + " with " + std::to_string(m_questQueue.size()) + " to follow");
}

std::string EventQuestController::Get_CurrentQuestCode() const {
  return SaveManager::instance()->Get_GeneralInfo(Get_Key_Quest());
}

// ---- the daily reset ----

void EventQuestController::Update() {
  // The frame that takes the timer below zero still returns here; the reset comes with the next
  // call.
  if (m_time >= 0.0f) {
    m_time -= TimeManager::instance()->DELTA_TIME();
    return;
  }
  Reset_Quest();
  Set_ResetTime();
  Refresh_Book();
}

void EventQuestController::Refresh_Book() {
  UI_Main* main = UIManager::instance()->UI_MAIN();
  // A closed note is left alone, since the switch off and on below would open it.
  if (!main || !main->m_noteUI || !main->m_noteUI->activeSelf()) return;
  main->m_noteUI->SetActive(false);
  main->m_noteUI->SetActive(true);
  if (UI_Book* book = main->m_noteUI->GetComponent<UI_Book>()) book->ChangeCategory(BookType::QUEST);
}

float EventQuestController::SecondsToReset(std::chrono::sys_time<std::chrono::milliseconds> localNow) {
  using namespace std::chrono;
  // The extra second puts the reset past midnight, not on it. At 23:59:58.500 the target is
  // 00:00:01 and the result 2.5 seconds; at 00:00:00 exactly it is 86401.
  const auto next = floor<days>(localNow) + days{1} + seconds{1};
  return duration<float>(next - localNow).count();
}

void EventQuestController::Set_ResetTime() { m_time = SecondsToReset(engine::DeviceClock::LocalNow()); }

// Catches the day changes that Update did not see because the game was not running. It compares
// days of the game time, while the countdown follows the device's local clock. A chain with no
// saved time does not count as expired.
bool EventQuestController::Is_ExpireQuest() const {
  const std::string saved = SaveManager::instance()->Get_GeneralInfo(Get_Key_Time());
  if (saved.empty()) return false;
  using namespace std::chrono;
  const std::optional<TextFormat::TimePoint> savedDay = TextFormat::ParseDate(saved.substr(0, 8), "yyyyMMdd");
  if (!savedDay) {
    engine::Log::Warning("EventQuest: the chain's saved time \"" + saved + "\" is no date; it counts as expired");
    return true;
  }
  // Only whole days are compared: a chain saved at 23:59 has expired one minute later, one saved
  // at 00:01 lasts until that day ends. A saved day later than today is not expired.
  return floor<days>(*savedDay) < floor<days>(TimeManager::Get_GameTime());
}

// Wipes progress first, then draws, saves and queues. The login report has to come after the wipe,
// which would zero it, and after Set_Running, without which Report finds no quest. If no first
// quest can be drawn, an empty code is saved and the report does nothing.
void EventQuestController::Reset_Quest() {
  Reset_AllQuestSave();
  Set_Running(Get_RandomQuestCode_fromDependence(""));
  Save_QuestCode(m_currentQuestCode);
  Save_CurrentTime();
  Set_QuestQueue(m_currentQuestCode);
  engine::Log::Info("EventQuest: a new chain from \"" + m_currentQuestCode + "\" with " +
                    std::to_string(m_questQueue.size()) + " to follow");
  // The chain's own report, not one of the screens'.
  Report(kLoginCondition, 1);
  Set_QuestClear(m_currentQuestCode);
}

void EventQuestController::Reset_AllQuestSave() {
  SaveManager* save = SaveManager::instance();
  for (const auto& [code, row] : m_eventQuestDict) {
    // Stores today's table target with a count of 0; Count and Set_QuestClear work from this pair
    // for the rest of the chain.
    save->Save_Quest(code, "", -1, 0, std::vector<int>{Target(row)}, std::vector<int>{0});
    // A quest back in a new chain starts unreached, whatever an earlier chain of this run left.
    m_clearData[code] = false;
  }
  m_questQueue.clear();
}

std::string EventQuestController::Get_RandomQuestCode_fromDependence(const std::string& code) const {
  return EventQuestGraph::Next(m_dependenceQuestDict, code, DrawIndex);
}

// Fills the queue with what follows startCode, not startCode itself. An empty start returns before
// the clear and leaves the queue as it is.
void EventQuestController::Set_QuestQueue(const std::string& startCode) {
  if (startCode.empty()) return;
  m_questQueue.clear();
  // A condition with a brace is one bound to a tea, so the tea is fetched now and item reports can
  // count before the quest page is opened.
  if (auto row = m_eventQuestDict.find(startCode);
      row != m_eventQuestDict.end() && TextUtil::Contains(Condition(row->second), "{")) {
    Get_RandomItemCode(startCode);
  }
  // The graph holds no cycle; the bound keeps the walk finite all the same.
  const std::vector<std::string> chain =
      EventQuestGraph::Walk(m_dependenceQuestDict, startCode, DrawIndex, m_eventQuestDict.size());
  m_questQueue.assign(chain.begin(), chain.end());
}

void EventQuestController::Set_QuestClear(const std::string& /*code*/) {
  if (m_currentQuestCode.empty()) return;
  const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(m_currentQuestCode);
  // Works from the saved pair, so a quest at 5/5 is claimable again after a restart without a new
  // report. A target of 0 is met at once, as 0 >= 0.
  if (record && record->m_iCurrentCount && record->m_iRequireCount &&
      FirstCount(record->m_iCurrentCount) >= FirstCount(record->m_iRequireCount)) {
    m_clearData[m_currentQuestCode] = true;
  }
}

void EventQuestController::Set_Running(const std::string& code) {
  m_currentQuestCode = code;
  // The tea of the quest before is not this one's; it is loaded or drawn when this one asks for it.
  m_randomItemCode = 0;
  if (code.empty()) return;
  // The flag is cleared and then derived from the save, so an old flag cannot make the new quest
  // claimable.
  m_clearData[code] = false;
  Set_QuestClear(code);
}

// Ends the chain by emptying the running code, but only when nothing is queued and the record
// shows a completion. A last quest that is reached but not claimed stays current.
void EventQuestController::Set_LastQuest() {
  if (!m_questQueue.empty() || m_currentQuestCode.empty()) return;
  const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(m_currentQuestCode);
  if (record && record->m_iCompleteCount > 0) {
    engine::Log::Info("EventQuest: the chain ended with " + m_currentQuestCode);
    m_currentQuestCode.clear();
  }
}

// ---- saved values ----

void EventQuestController::Save_QuestCode(const std::string& code) {
  SaveManager::instance()->Save_GeneralInfo(Get_Key_Quest(), code);
}

// Is_ExpireQuest reads the first eight characters as yyyyMMdd, so the time format has to begin
// with them.
void EventQuestController::Save_CurrentTime() {
  SaveManager::instance()->Save_GeneralInfo(Get_Key_Time(),
                                            TextFormat::FormatDate(TimeManager::Get_GameTime(), TimeManager::kTimeTextFormat));
}

std::string EventQuestController::Get_Key_Quest() const { return Key(m_saveQuestCodeKey); }

std::string EventQuestController::Get_Key_Time() const { return Key(m_saveQuestTimeKey); }

// The key is the quest's code, so each quest keeps its own tea. The saved text is used only if it
// is a positive whole number naming a known item; otherwise a new tea is drawn.
void EventQuestController::Get_RandomItemCode(const std::string& key) {
  const std::optional<int> saved = TableReader::WholeNumber(SaveManager::instance()->Get_GeneralInfo(key));
  if (saved && *saved > 0 && ItemManager::instance()->Get_ItemInfo(*saved)) {
    m_randomItemCode = *saved;
    return;
  }
  auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
  const int drawn = hall ? hall->Get_RandomMenu("") : -1;
  // A failed draw is not saved, so the next request tries again; until then the 0 makes item
  // reports count nothing.
  if (drawn <= 0) {
    engine::Log::Warning("EventQuest: no tea could be drawn for " + key);
    m_randomItemCode = 0;
    return;
  }
  Save_RandomItem(key, drawn);
}

void EventQuestController::Save_RandomItem(const std::string& key, int itemCode) {
  SaveManager::instance()->Save_GeneralInfo(key, std::to_string(itemCode));
  m_randomItemCode = itemCode;
}

// Called on claiming; an empty text is no whole number, so the quest draws a fresh tea if it runs
// again.
void EventQuestController::Reset_RandomItem(const std::string& key) {
  m_randomItemCode = 0;
  SaveManager::instance()->Save_GeneralInfo(key, "");
}

// ---- rows ----

std::string EventQuestController::Condition(const questData& row) { return row.needitem.empty() ? "" : row.needitem.front(); }

// Only the first need is counted. A missing or unreadable number gives 0, which Set_QuestClear
// takes as already met.
int EventQuestController::Target(const questData& row) {
  if (row.needitemcount.empty()) return 0;
  return TableReader::WholeNumber(row.needitemcount.front()).value_or(0);
}

}  // namespace game
