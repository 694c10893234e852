/*
 * Runs one attendance event: it works out which event day it is, keeps the progress as text
 * entries in the save, and decides when the popup appears. Init turns the start and end dates into
 * two countdowns, ExpireEvent acts on them at once, and Update runs them down and starts an event
 * whose start passes during play. Display_DailyCheck is the daily check-in, and ACCUMULATE events
 * count days checked in while the others count calendar days from the start. Reward rows are read
 * from the table on demand, after Init has set the end date. When a full round of days is
 * collected, Save_TotalGetCount starts the next round.
 */
#include "game/events/DailyCheckEvent.h"

#include <charconv>
#include <chrono>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/ItemManager.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/events/DailyCheckManager.h"
#include "game/events/Popup_DailyCheck.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {
constexpr const char* kTable = "JsonAttendance.json";
// These suffixes go through Key() to name save entries, so changing a spelling would cut players
// off from the progress stored under it.
constexpr const char* kContinuesTake = "Continues_Daily_Take";
constexpr const char* kTotalTake = "Total_Daily_Take";
constexpr const char* kCheckDateCount = "CheckDate";
constexpr const char* kReciveDate = "ReciveDate";
constexpr const char* kException = "_0916Exception";

// Succeeds only if the entire text is a number: "7" and "+7" give 7, while "" and "7a" fail. The
// plus sign is skipped by hand because from_chars does not accept one. On failure out may still
// have been written, as "7a" leaves 7 in it, so callers should go by the result.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = first + text.size();
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && end == last;
}

std::string GameNowText() { return TextFormat::FormatDate(TimeManager::Get_GameTime(), TimeManager::kTimeTextFormat); }

bool HasRow(const DailyCheckEvent::Rows& rows, const std::string& code) {
  for (const auto& r : rows)
    if (r.code == code) return true;
  return false;
}
}  // namespace

// Takes the number after the last underscore, so a code ending in "_12" gives 12. A code with no
// underscore, or with something other than a number behind it, gives 0.
int DailyCheckEvent::DayOf(const std::string& code) {
  const size_t at = code.rfind('_');
  int n = 0;
  if (at == std::string::npos || !ParseWhole(code.substr(at + 1), n)) return 0;
  return n;
}

// Reads the month from characters 4 and 5 and the day from 6 and 7. Going through integers drops
// leading zeros, so "03" and "05" become "3/5".
std::string DailyCheckEvent::Get_Date(const std::string& d) {
  if (d.size() < 8) return "";
  int month = 0, day = 0;
  ParseWhole(d.substr(4, 2), month);
  ParseWhole(d.substr(6, 2), day);
  return std::to_string(month) + "/" + std::to_string(day);
}

int DailyCheckEvent::Today() { return TimeManager::Get_GameToday(); }

void DailyCheckEvent::Awake() {
  // The rows are read once the event's dates are known (Init), on first asking.
  m_isInit = false;
}

void DailyCheckEvent::Init(const std::string& eventName, const std::string& startDate, const std::string& endDate, TYPE type) {
  m_startDate = startDate;
  m_endDate = endDate;
  const std::string now = GameNowText();
  // Both values are seconds from now: positive while the moment lies ahead, negative once it has
  // passed. The added clock times make the event run from the first second of its start day to the
  // last second of its end day.
  m_time = static_cast<float>(TimeManager::Calculate_TimeDiff(now, startDate + "000000"));
  m_nextTime = static_cast<float>(TimeManager::Calculate_TimeDiff(now, endDate + "235959"));
  m_canDisplay = false;
  m_type = type;
  m_eventName = eventName;
  m_isInit = true;
  ExpireEvent();
}

void DailyCheckEvent::ExpireEvent() {
  if (m_nextTime < 0.0f) {
    // Over: the popup is never built again.
    m_over = true;
    if (m_daily) engine::GameObject::Destroy(m_daily->gameObject());
    m_daily = nullptr;
    engine::Log::Info("DailyCheck: " + m_eventName + " is over");
    return;
  }
  // The event is running: its end lies ahead and its start has passed. Setting m_startedHere
  // before the check-in keeps Update from doing a second one.
  if (m_nextTime > 0.0f && m_time <= 0.0f) {
    m_canDisplay = true;
    m_startedHere = true;
    Display_DailyCheck();
    return;
  }
  // An event whose start is still ahead ends up here, and old progress is cleared so that it
  // begins from nothing.
  m_canDisplay = false;
  Reset_Data();
}

void DailyCheckEvent::Update() {
  if (!m_isInit) return;
  const float dt = engine::Time::deltaTime();
  if (m_nextTime > 0.0f) m_nextTime -= dt;
  else m_canDisplay = false;
  if (m_time > 0.0f) {
    // The frame that brings the countdown to zero or below only subtracts; the check-in follows on
    // the next Update, through the branch below.
    m_time -= dt;
  } else if (m_isFirst && !m_startedHere && m_nextTime > 0.0f) {
    // An event that starts while the game runs is checked once, when its start passes.
    m_startedHere = true;
    m_canDisplay = true;
    Display_DailyCheck();
  }
}

void DailyCheckEvent::ActivatePopup() {
  // A tutorial owns the screen while it runs, and a new game's first play is about to start (a frame
  // after the scene): the end of the first play shows the popup.
  if (TutorialManager::instance()->m_isTuto || UIManager::instance()->IsTutorialActive()) return;
  if (SaveManager::instance()->Get_GeneralInfo("Tuto").empty()) return;
  if (Popup_DailyCheck* popup = Popup()) popup->gameObject()->SetActive(true);
}

void DailyCheckEvent::Display_DailyCheck() {
  const int today = Today();
  // Read before anything is saved, because Save_Date below overwrites the entry while the later
  // tests still need the previous check-in. It is -1 when there has been none.
  const int last = Get_LastDate();
  if (m_type == TYPE::ACCUMULATE) {
    const int day = Get_Today();
    if (last < 0) {
      Save_Date(today);
      Save_Today(day);
      Set_TotalGetCount();
      Save_CheckDate();
      ActivatePopup();
    } else {
      if (last < today) {
        Save_Date(today);
        // The day grows by one per check-in however long the gap: after day 2, a return five days
        // later is day 3. The first check-in stores day 1, the fallback of Get_Today.
        Save_Today(day + 1);
        Save_CheckDate();
      }
      // Must follow the saving of the day, since m_canGetTotal is worked out from it and decides
      // below whether the popup opens.
      Set_TotalGetCount();
      Check_Exception();
    }
    if (Can_Receive(Get_Today()) || m_canGetTotal) ActivatePopup();
    return;
  }
  // Here the day is the calendar day of the event, so days without a visit are skipped over rather
  // than made up later.
  Save_Today(Get_DateTerms(today));
  if (last < today) {
    Save_Date(today);
    Save_Total(Get_Total() + 1);
    if (last < 1) {
      // Get_Total falls back to 1 on an empty entry, so the line above would have stored 2 on a
      // first check-in; this sets it to 1.
      Save_Total(1);
      Save_ContinueDate(1);
    } else {
      // Passes the whole days since the previous check-in: 1 extends the streak and another value
      // restarts it.
      Save_ContinueDate(Get_DateTerms_Today(last));
    }
    ActivatePopup();
  } else if (Can_Receive(Get_Today()) || m_canGetTotal) {
    ActivatePopup();
  }
}

// Builds the popup on first need and links it back to this event. The result is null once the
// event is over, when no builder is set or when the builder yields nothing, so callers must test
// it.
Popup_DailyCheck* DailyCheckEvent::Popup() {
  if (m_over) return nullptr;
  if (!m_daily && m_buildPopup) {
    m_daily = m_buildPopup();
    if (m_daily) m_daily->Init_PopupParent(this);
  }
  return m_daily.get();
}

// Looks only at a popup that already exists, so asking never builds one.
bool DailyCheckEvent::PopupShown() const { return m_daily && m_daily->gameObject()->activeSelf(); }

void DailyCheckEvent::Display_DailyCheckPopup() {
  if (!m_canDisplay) return;
  if (Popup_DailyCheck* popup = Popup()) popup->gameObject()->SetActive(true);
}

void DailyCheckEvent::Disable_Popup() {
  if (m_daily) m_daily->gameObject()->SetActive(false);
}

// True means that this call closed the popup; false means there was none showing.
bool DailyCheckEvent::Back_ButtonClick() {
  if (!PopupShown()) return false;
  m_daily->gameObject()->SetActive(false);
  return true;
}

// ---- rows ----

void DailyCheckEvent::GetDataFromJson() {
  // The rows belong to the event's last day: none can be told apart before it is set.
  if (m_endDate.empty()) return;
  const JsonNode table = JsonManager::instance()->Get_JsonData(kTable, true);
  ItemManager* items = ItemManager::instance();
  for (const JsonNode& row : table.Children()) {
    AttendanceCompensationData data = AttendanceCompensationData::FromRow(row);
    // The end date ties a row to its event, so it must match the table's expiredate character for
    // character.
    if (data.expiredate != m_endDate || m_endDate.empty()) continue;
    if (!items->Get_ItemInfo(data.giveitem)) continue;
    // The code decides the group, with "continuous" tested before "SPrandom"; a code holding
    // neither is a daily row.
    Rows& group = data.code.find("continuous") != std::string::npos ? m_continueData
                  : data.code.find("SPrandom") != std::string::npos ? m_totalData
                                                                     : m_dailyData;
    // Any empty group makes its getter read the whole table again, which passes over the groups
    // already filled. Without this test their rows would be added twice.
    if (HasRow(group, data.code)) continue;
    group.push_back(std::move(data));
  }
}

const DailyCheckEvent::Rows& DailyCheckEvent::Get_DailyData() {
  if (m_dailyData.empty()) GetDataFromJson();
  return m_dailyData;
}
const DailyCheckEvent::Rows& DailyCheckEvent::Get_ContinueData() {
  if (m_continueData.empty()) GetDataFromJson();
  return m_continueData;
}
const DailyCheckEvent::Rows& DailyCheckEvent::Get_TotalData() {
  if (m_totalData.empty()) GetDataFromJson();
  return m_totalData;
}

// ---- counters ----

int DailyCheckEvent::ReadInt(const char* suffix, int fallback) {
  int v = 0;
  return ParseWhole(SaveManager::instance()->Get_GeneralInfo(Key(suffix)), v) ? v : fallback;
}

void DailyCheckEvent::WriteInt(const char* suffix, int value) {
  SaveManager::instance()->Save_GeneralInfo(Key(suffix), std::to_string(value));
}

int DailyCheckEvent::Get_LastDate() { return ReadInt(DailyCheckManager::m_checkDate, -1); }
void DailyCheckEvent::Save_Date(int day) { WriteInt(DailyCheckManager::m_checkDate, day); }
int DailyCheckEvent::Get_Today() { return ReadInt(DailyCheckManager::m_today, 1); }
void DailyCheckEvent::Save_Today(int day) { WriteInt(DailyCheckManager::m_today, day); }
int DailyCheckEvent::Get_Total() { return ReadInt(DailyCheckManager::m_total, 1); }
void DailyCheckEvent::Save_Total(int count) { WriteInt(DailyCheckManager::m_total, count); }
int DailyCheckEvent::Get_Continues() {
  const int v = ReadInt(DailyCheckManager::m_continues, 0);
  // The cap is applied on reading, so Save_ContinueDate, which adds 1 to this value, never stores
  // more than kStreakCap + 1.
  return v > kStreakCap ? kStreakCap : v;
}
// n is the number of days since the last check-in, not the streak: 1 adds to the streak, anything
// else sets it back to 1.
void DailyCheckEvent::Save_ContinueDate(int n) { WriteInt(DailyCheckManager::m_continues, n == 1 ? Get_Continues() + 1 : 1); }
void DailyCheckEvent::Save_ContinueDate_num(int n) { WriteInt(DailyCheckManager::m_continues, n); }
int DailyCheckEvent::Get_ContinuesTake() { return ReadInt(kContinuesTake, 0); }
void DailyCheckEvent::Save_ContinueTake(int n) { WriteInt(kContinuesTake, n); }
int DailyCheckEvent::Get_TotalTake() { return ReadInt(kTotalTake, 0); }
void DailyCheckEvent::Save_TotalTake(int n) { WriteInt(kTotalTake, n); }
int DailyCheckEvent::Get_TotalGetCount() { return ReadInt(DailyCheckManager::m_totalGetCountContext, 0); }
int DailyCheckEvent::Get_CheckDate() { return ReadInt(kCheckDateCount, 0); }
void DailyCheckEvent::Save_CheckDate() { WriteInt(kCheckDateCount, Get_CheckDate() + 1); }
int DailyCheckEvent::Get_ReciveDay() { return ReadInt(kReciveDate, 1); }
void DailyCheckEvent::Save_ReciveDay() { WriteInt(kReciveDate, Today()); }
// Holds once today's reward has been taken, but not while a round's total reward is still waiting.
bool DailyCheckEvent::IsRecive_Today() { return Today() == Get_ReciveDay() && !m_canGetTotal; }

// Days over all rounds: with 7 daily rows, 2 finished rounds and day 3, it gives 3 + 2 * 7 = 17.
// It also refreshes m_totalGetCount from the save.
int DailyCheckEvent::Get_TotalCheckDate() {
  m_totalGetCount = Get_TotalGetCount();
  return Get_Today() + m_totalGetCount * static_cast<int>(Get_DailyData().size());
}

// ---- day bit sets ----

int64_t DailyCheckEvent::ReadBits(const char* suffix) {
  int64_t v = 0;
  return ParseWhole(SaveManager::instance()->Get_GeneralInfo(Key(suffix)), v) ? v : 0;
}

// One number holds the whole set, one bit per day: days 1 and 3 are stored as 2 + 8 = "10". Days 0
// to 62 fit without touching the sign bit of the 64-bit value. Recording a day twice changes
// nothing.
void DailyCheckEvent::Record(const char* suffix, int64_t day) {
  if (day < 0 || day > 62) {
    engine::Log::Warning("DailyCheck: day " + std::to_string(day) + " has no place in a day set");
    return;
  }
  const int64_t bits = ReadBits(suffix) | (int64_t{1} << day);
  SaveManager::instance()->Save_GeneralInfo(Key(suffix), std::to_string(bits));
}

bool DailyCheckEvent::Recorded(const char* suffix, int64_t day) {
  // The range is tested before the shift, as shifting by a negative count or by 64 and more is
  // undefined.
  if (day < 0 || day > 62) return false;
  return (ReadBits(suffix) & (int64_t{1} << day)) != 0;
}

void DailyCheckEvent::Save_Receive(int64_t day) { Record(DailyCheckManager::m_receiveContext, day); }
bool DailyCheckEvent::Can_Receive(int64_t day) { return !Recorded(DailyCheckManager::m_receiveContext, day); }
void DailyCheckEvent::Save_Check(int64_t day) { Record(DailyCheckManager::m_checkContext, day); }
bool DailyCheckEvent::Can_Check(int64_t day) { return !Recorded(DailyCheckManager::m_checkContext, day); }

// ---- cycles ----

void DailyCheckEvent::Set_TotalGetCount() {
  const int days = static_cast<int>(Get_DailyData().size());
  m_canGetTotal = false;
  m_totalGetCount = Get_TotalGetCount();
  const int today = Get_Today();
  // The total is due once the day reaches the number of daily rows: with 7 rows, day 6 gives 0 and
  // day 7 gives 1. Testing days first avoids dividing by zero when no rows were found.
  if (days > 0 && today > 0 && today / days >= 1) m_canGetTotal = true;
  // Comes last so that a reached limit overrides a full round; -1 means no limit.
  if (m_totalGetLimit != -1 && m_totalGetCount >= m_totalGetLimit) m_canGetTotal = false;
}

void DailyCheckEvent::Save_TotalGetCount() {
  // The new count is stored first because Reset_Date reads it back to test the limit. It is built
  // from m_totalGetCount, which must therefore be up to date before this call.
  WriteInt(DailyCheckManager::m_totalGetCountContext, m_totalGetCount + 1);
  Reset_Date();
  Set_TotalGetCount();
  Save_ReciveDay();
}

void DailyCheckEvent::Reset_Date() {
  SaveManager* save = SaveManager::instance();
  save->Save_GeneralInfo(Key(kException), "True");
  m_totalGetCount = Get_TotalGetCount();
  // With the limit reached no further round begins, so the day and its marks stay as they are.
  if (m_totalGetLimit != -1 && m_totalGetCount >= m_totalGetLimit) return;
  // Day 0 lets the next check-in, which adds 1, open the new round at day 1.
  save->Save_GeneralInfo(Key(DailyCheckManager::m_today), "0");
  save->Save_GeneralInfo(Key(DailyCheckManager::m_receiveContext), "");
  save->Save_GeneralInfo(Key(DailyCheckManager::m_checkContext), "");
}

// A correction for ACCUMULATE events that applies at most once per save entry: exactly 3 totals
// taken and day 6 or later. The entry is also written by Reset_Date, so a player who has already
// gone through a round change is passed over.
void DailyCheckEvent::Check_Exception() {
  if (m_type != TYPE::ACCUMULATE) return;
  if (!SaveManager::instance()->Get_GeneralInfo(Key(kException)).empty()) return;
  if (Get_TotalGetCount() != 3 || Get_Today() < 6) return;
  Reset_Date();
  Save_Today(1);
  SaveManager::instance()->Save_GeneralInfo(Key(kException), "True");
  // The day has just changed, so m_canGetTotal has to be worked out again before
  // Display_DailyCheck reads it.
  Set_TotalGetCount();
}

void DailyCheckEvent::Reset_Data() {
  SaveManager* save = SaveManager::instance();
  for (const char* suffix : {DailyCheckManager::m_receiveContext, DailyCheckManager::m_checkContext, DailyCheckManager::m_today,
                             DailyCheckManager::m_total, kTotalTake, kContinuesTake, DailyCheckManager::m_checkDate})
    save->Save_GeneralInfo(Key(suffix), "");
}

// ---- dates ----

int DailyCheckEvent::Get_DateTerms(int day) const {
  try {
    // Counting from the day before the start makes the start day itself day 1, and two days later
    // day 3. An unreadable date gives 0.
    const auto from = TimeManager::Get_Date_fromString(m_startDate) - std::chrono::days{1};
    const auto to = TimeManager::Get_Date_fromString(std::to_string(day));
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(to - from).count());
  } catch (const std::exception& ex) {
    engine::Log::Warning(std::string("DailyCheck: unreadable date: ") + ex.what());
    return 0;
  }
}

int DailyCheckEvent::Get_DateTerms_Today(int day) {
  try {
    const auto from = TimeManager::Get_Date_fromString(std::to_string(day));
    // The present moment includes the time of day, so the span is seldom a whole number of days:
    // 34 hours count as 1 and 50 hours as 2.
    const auto now = engine::DeviceClock::LocalNow();
    // Whole days, cut toward zero as a span's day count is.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(now - from).count());
  } catch (const std::exception& ex) {
    engine::Log::Warning(std::string("DailyCheck: unreadable date: ") + ex.what());
    return 0;
  }
}

}  // namespace game
