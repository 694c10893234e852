/*
 * Builds a check-in event's popup each time it is shown, reading progress from the event and
 * writing streaks and takes back to it. OnEnable does nothing until Init_PopupParent has set the
 * event. A build clears the old cells, lays out the calendar, whose cell for today may check the
 * day in, then the streak cells, and lets Check_ConfirmButton recount the streak and find the
 * rewards due. These are held in two markers, which TakeRewards pays out before it builds the
 * popup again. Update runs down the time that Init_Time set.
 */
#include "game/events/Popup_DailyCheck.h"

#include <algorithm>
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/events/DailyCheckEvent.h"
#include "game/events/DailyCheckManager.h"
#include "game/events/DailyCheckReproduct.h"
#include "game/events/Popup_DailyCheckItem.h"
#include "game/events/Popup_DailyCheckSlot.h"
#include "game/events/Popup_DailyCheck_Season.h"
#include "game/events/Popup_DailyCheck_TotalGet.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {
std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }
void SetText(const engine::Ref<engine::Text>& t, const std::string& code) {
  if (t) t->text = Text(code);
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
// An unknown item name gives code 0.
int ItemCode(const std::string& variableName) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(variableName);
  return info ? info->m_iItemCode : 0;
}
// Leading digits are enough, so "12x" gives 12; empty, non-numeric or too large text makes stoi
// throw and gives 0.
int Count(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}
}  // namespace

void Popup_DailyCheck::OnEnable() {
  if (!m_dailyCheckEvent) return;
  Init_DailyCheck();
}

void Popup_DailyCheck::Init_DailyCheck() {
  Init_DailyPopup();
  Set_Text();
  if (m_totalGet) m_totalGet->Init_TotalGet(m_dailyCheckEvent.get(), m_dailyCheckEvent->Get_TotalGetCount(), m_dailyCheckEvent->Can_TotalGet());
  Init_Time();
}

// Renews just the cycle panel. A day cell calls it through RefreshParent, after
// Check_ConfirmButton has redone the counts and buttons.
void Popup_DailyCheck::Refresh() {
  if (m_totalGet) m_totalGet->Init_TotalGet(m_dailyCheckEvent.get(), m_dailyCheckEvent->Get_TotalGetCount(), m_dailyCheckEvent->Can_TotalGet());
}

std::string Popup_DailyCheck::DateLine(const char* secondLineCode) const {
  std::string line = m_dailyCheckEvent->Get_StartDate() + "~" + m_dailyCheckEvent->Get_EndDate();
  if (secondLineCode) line += "\n" + Text(secondLineCode);
  return line;
}

void Popup_DailyCheck::Set_Text() {
  SetText(m_title, "system_0323");
  SetText(m_warning, "system_0469");
  if (m_date) m_date->text = DateLine("system_0430");
  SetText(m_continueDataTitle, "system_0425");
  SetText(m_totalDataTitle, "system_0426");
  SetText(m_continueDataInfo, "system_0427");
  SetText(m_totalDateInfo, "system_0428");
  if (m_seasonEventPopup) m_seasonEventPopup->Init_Display();
}

void Popup_DailyCheck::Init_DailyPopup() {
  // Old cells go first, and both markers are emptied so a reward found by the last build cannot
  // linger. Set_Calendar has to precede the recount in Check_ConfirmButton, because it may check
  // today in and that day counts for the streak.
  Clear();
  Show(m_confirm, true);
  m_get_ContinueData.reset();
  m_get_TotalData.reset();
  Set_Calendar();
  Set_Continues();
  Set_Random();
  Refresh_Counts();
  Check_ConfirmButton();
  if (m_seasonEventPopup) m_seasonEventPopup->Init_Display();
}

void Popup_DailyCheck::Refresh_Counts() {
  if (m_continues) m_continues->text = std::to_string(m_dailyCheckEvent->Get_Continues());
  if (m_total) m_total->text = std::to_string(m_dailyCheckEvent->Get_Total());
}

void Popup_DailyCheck::Check_ConfirmButton() {
  // The recount saves the streak that the calls below read back, so it comes first.
  Check_ContinuesDay();
  Refresh_Counts();
  ReSet_Continues();
  ReSet_Random();
  Show(m_confirm, true);
}

void Popup_DailyCheck::Clear() {
  Clear_List(m_continuesSlotList);
  Clear_List(m_calendarSlotList);
  Clear_List(m_totalSlotList);
}

void Popup_DailyCheck::Clear_List(std::vector<engine::Ref<engine::GameObject>>& list) {
  for (auto& go : list) {
    if (!go) continue;
    // Hidden at once, so a rebuilt calendar never shows beside the old one before the frame ends.
    go->SetActive(false);
    engine::GameObject::Destroy(go.get());
  }
  list.clear();
}

// Gives null when there is no calendar root. The cell is listed so that Clear can destroy it;
// labelOffset changes the printed number, not the day the cell stands for.
Popup_DailyCheckSlot* Popup_DailyCheck::Add_DayCell(const AttendanceCompensationData& row, int labelOffset) {
  if (!m_calendarSlotRoot) return nullptr;
  const int n = DailyCheckEvent::DayOf(row.code);
  Popup_DailyCheckSlot* cell = Popup_DailyCheckSlot::Layout(m_calendarSlotRoot.get(), "Day" + std::to_string(n));
  cell->Init_CheckSlot(m_dailyCheckEvent.get(), n, ItemCode(row.giveitem), Count(row.giveitemcount), labelOffset);
  m_calendarSlotList.emplace_back(cell->gameObject());
  return cell;
}

void Popup_DailyCheck::Set_Calendar() {
  engine::Log::Info("DailyCheck: overall day " + std::to_string(m_dailyCheckEvent->Get_TotalCheckDate()));
  for (const auto& row : m_dailyCheckEvent->Get_DailyData()) Add_DayCell(row, 0);
}

void Popup_DailyCheck::Set_Continues() {
  Show(m_continueGetButton, false);
  if (!m_continuesSlotRoot) return;
  DailyCheckEvent* ev = m_dailyCheckEvent.get();
  for (const auto& row : ev->Get_ContinueData()) {
    const int n = DailyCheckEvent::DayOf(row.code);
    // Decides the stamp alone: false means already taken, while true covers both a reward that is
    // due and one still out of reach. With a streak of 5 and 3 taken, the rows for 3, 5 and 7
    // become a stamped cell, a due reward and a plain cell.
    bool canReceive = true;
    if (ev->Get_Continues() >= n) {
      if (ev->Get_ContinuesTake() < n) {
        Show(m_continueGetButton, true);
        m_get_ContinueData = row;
      } else {
        canReceive = false;
      }
    }
    Popup_DailyCheckItem* cell = Popup_DailyCheckItem::Layout(m_continuesSlotRoot.get(), "Streak" + std::to_string(n));
    cell->Init_CheckItem(n, ItemCode(row.giveitem), Count(row.giveitemcount), canReceive);
    m_continuesSlotList.emplace_back(cell->gameObject());
  }
}

void Popup_DailyCheck::Set_Random() {}

void Popup_DailyCheck::ReSet_Continues() {
  Show(m_continueGetButton, false);
  DailyCheckEvent* ev = m_dailyCheckEvent.get();
  for (const auto& row : ev->Get_ContinueData()) {
    const int n = DailyCheckEvent::DayOf(row.code);
    // Due means above the last take and within the streak. A later match overwrites the marker, so
    // the last due row in data order stays, and its day is what TakeRewards saves as taken.
    if (ev->Get_ContinuesTake() < n && n <= ev->Get_Continues()) {
      Show(m_continueGetButton, true);
      m_get_ContinueData = row;
    }
  }
}

// Set_Random adds nothing in this class, so the button and marker for the total rewards are set
// here.
void Popup_DailyCheck::ReSet_Random() {
  Show(m_totalGetButton, false);
  m_get_TotalData.reset();
  DailyCheckEvent* ev = m_dailyCheckEvent.get();
  for (const auto& row : ev->Get_TotalData()) {
    const int n = DailyCheckEvent::DayOf(row.code);
    if (ev->Get_TotalTake() < n && n <= ev->Get_Total()) {
      Show(m_totalGetButton, true);
      m_get_TotalData = row;
    }
  }
}

// Saves the longest run of days between 1 and today, not the current one. A day breaks the run
// only when it is neither collected nor checked in. With today 6 and day 2 missed, the runs are 1
// and 4 and 4 is saved; with day 2 made up, it is 6.
void Popup_DailyCheck::Check_ContinuesDay() {
  DailyCheckEvent* ev = m_dailyCheckEvent.get();
  int best = 0, run = 0;
  const int today = ev->Get_Today();
  for (int d = 1; d <= today; ++d) {
    if (ev->Can_Receive(d) && ev->Can_Check(d)) {
      run = 0;
      continue;
    }
    best = std::max(best, ++run);
  }
  ev->Save_ContinueDate_num(std::max(best, run));
}

void Popup_DailyCheck::OnClick_Info_Continues() {
  if (m_continueInfo) m_continueInfo->SetActive(!m_continueInfo->activeSelf());
}

void Popup_DailyCheck::OnClick_Info_Total() {
  if (m_totalGetInto) m_totalGetInto->SetActive(!m_totalGetInto->activeSelf());
}

// Pays the rows above the last take up to the count reached: with 3 taken and 7 reached, rows 3,
// 5, 7 and 10 pay 5 and 7, and 7 becomes the new take. Without a marker nothing is due and nothing
// happens.
void Popup_DailyCheck::TakeRewards(bool streak) {
  DailyCheckEvent* ev = m_dailyCheckEvent.get();
  const auto& rows = streak ? ev->Get_ContinueData() : ev->Get_TotalData();
  const std::optional<AttendanceCompensationData>& marker = streak ? m_get_ContinueData : m_get_TotalData;
  if (!marker) return;
  const int taken = streak ? ev->Get_ContinuesTake() : ev->Get_TotalTake();
  const int reached = streak ? ev->Get_Continues() : ev->Get_Total();
  std::vector<int> listed, counts;
  for (const auto& row : rows) {
    const int n = DailyCheckEvent::DayOf(row.code);
    if (n <= taken || n > reached) continue;
    const int code = ItemCode(row.giveitem);
    const int count = Count(row.giveitemcount);
    ItemManager::instance()->Add_Item(code, count);
    // The list only feeds the popup and stops at three different items; the grant above has no
    // such limit.
    if (listed.size() < 3 && std::find(listed.begin(), listed.end(), code) == listed.end()) {
      listed.push_back(code);
      counts.push_back(count);
    }
  }
  // Read now, because marker refers to the member that Init_DailyPopup empties further down.
  const int mark = DailyCheckEvent::DayOf(marker->code);
  // Saved before the rebuild, which would otherwise find the same rows due again.
  if (streak) ev->Save_ContinueTake(mark);
  else ev->Save_TotalTake(mark);
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_GettingPopup(Text("system_0323") + "!", "", listed, PopupNotice::POPUP_TYPE::NORMAL, "");
  popups->Set_GettingCounts(counts);
  if (!streak) SaveManager::instance()->Save_GeneralInfo("FixContinue_Daily_20150526", "True");
  Init_DailyPopup();
  UIManager::instance()->Refresh();
}

void Popup_DailyCheck::OnClick_ContinueGet() { TakeRewards(true); }
void Popup_DailyCheck::OnClick_TotalGet() { TakeRewards(false); }

// Hiding is enough, since the next showing goes through OnEnable and builds everything again.
void Popup_DailyCheck::Close() { gameObject()->SetActive(false); }

void Popup_DailyCheck::OnClick_Confirm() { Close(); }

void Popup_DailyCheck::OnClick_DateInfo() {
  DailyCheckManager::instance()->Reproduct()->Open_ReproductList();
  Close();
}

void Popup_DailyCheck::OnClick_Reproduct() {
  Close();
  DailyCheckManager::instance()->Reproduct()->Open_Reproduct();
}

// ---- time to the next day ----

void Popup_DailyCheck::Init_Time() {
  // On the last day there is no next day to wait for: the label is hidden and the zero keeps
  // Update idle. The end date is compared as a whole number, so it must have the same digit form
  // as Today().
  if (DailyCheckEvent::Today() == std::atoi(m_dailyCheckEvent->ENDDATE().c_str()) && m_remainDate) {
    m_remainDate->gameObject()->SetActive(false);
    m_remainTime = 0.0f;
    return;
  }
  const auto now = TimeManager::Get_GameTime();
  // The midnight that follows on the game clock: at 22:30 this leaves 5400 seconds, shown as 1
  // hour and 30 minutes.
  const auto next = std::chrono::floor<std::chrono::days>(now) + std::chrono::days{1};
  m_remainTime = std::chrono::duration<float>(next - now).count();
  if (m_remainDate) {
    m_remainDate->gameObject()->SetActive(true);
    m_remainDate->text = Text("system_0538") + " " + Get_TimeText();
  }
}

std::string Popup_DailyCheck::TimeText(float seconds) {
  // Fractions of a second are cut off. 3900 gives h = 1 and m = 65 % 60 = 5, with the seconds left
  // out of the text; 309 gives h = 0, m = 5, s = 9.
  const int total = static_cast<int>(seconds);
  const int h = total / 3600, m = (total / 60) % 60, s = total % 60;
  if (h >= 1) return TextFormat::Format(Text("system_0539"), {int64_t{h}}) + " " + TextFormat::Format(Text("system_0540"), {int64_t{m}});
  return TextFormat::Format(Text("system_0540"), {int64_t{m}}) + " " + TextFormat::Format(Text("system_0541"), {int64_t{s}});
}

std::string Popup_DailyCheck::Get_TimeText() const { return TimeText(m_remainTime); }

void Popup_DailyCheck::Update() {
  if (m_remainTime <= 0.0f) return;
  m_remainTime -= engine::Time::deltaTime();
  // Clamped so the last text written shows zero, not a negative time; from then on the first line
  // returns. The calendar is not rebuilt here, so a new day appears with the next build.
  if (m_remainTime < 0.0f) m_remainTime = 0.0f;
  if (m_remainDate) m_remainDate->text = Text("system_0538") + " " + Get_TimeText();
}

}  // namespace game
