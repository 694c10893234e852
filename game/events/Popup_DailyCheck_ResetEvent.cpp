/*
 * Builds a check-in popup from the event's first m_staticCount days and a list of reward packs.
 * The packs are refreshed on opening, on refresh and again whenever the calendar is filled.
 * Confirm closes the popup unless a reward is still waiting.
 */
#include "game/events/Popup_DailyCheck_ResetEvent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/events/Popup_DailyCheck_Season.h"
#include "game/events/Popup_DailyCheck_TotalGetPack.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {
std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }
// Needs a non-null code, since it is turned into a std::string.
void SetText(const engine::Ref<engine::Text>& t, const char* code) {
  if (t) t->text = Text(code);
}
}  // namespace

// Copies the rows at first use and returns that copy from then on; the calendar itself reads the
// event's current rows.
const DailyCheckEvent::Rows& Popup_DailyCheck_ResetEvent::AttendacneDict() {
  if (m_attendanceDict.empty()) m_attendanceDict = m_dailyCheckEvent->Get_DailyData();
  return m_attendanceDict;
}

void Popup_DailyCheck_ResetEvent::RefreshPacks() {
  for (auto& pack : m_rewardPacks)
    if (pack) pack->Refresh_Index();
}

void Popup_DailyCheck_ResetEvent::Init_DailyCheck() {
  RefreshPacks();
  Init_DailyPopup();
  Set_Text();
  SetText(m_dateText, "system_0649");
}

void Popup_DailyCheck_ResetEvent::Refresh() { RefreshPacks(); }

void Popup_DailyCheck_ResetEvent::Refresh_Calendar() {
  Clear();
  Set_Calendar();
}

void Popup_DailyCheck_ResetEvent::Set_Calendar() {
  RefreshPacks();
  for (const auto& row : m_dailyCheckEvent->Get_DailyData()) {
    const int n = DailyCheckEvent::DayOf(row.code);
    // Rows outside days 1 to 10, at the default m_staticCount, get no cell.
    if (n >= 1 && n <= m_staticCount) Add_DayCell(row, 0);
  }
}

void Popup_DailyCheck_ResetEvent::Set_Text() {
  SetText(m_title, "system_0648");
  SetText(m_warning, "system_0469");
  if (m_date) m_date->text = DateLine(nullptr);
  SetText(m_continueDataTitle, "system_0425");
  SetText(m_totalDataTitle, "system_0426");
  SetText(m_continueDataInfo, "system_0427");
  SetText(m_totalDateInfo, "system_0428");
  if (m_seasonEventPopup) m_seasonEventPopup->Init_Display();
}

// False as soon as one of days 1 to 5 can still be received. The break at day 6 relies on rows
// being in ascending day order.
bool Popup_DailyCheck_ResetEvent::Check_CanReciveReward() {
  for (const auto& row : AttendacneDict()) {
    const int n = DailyCheckEvent::DayOf(row.code);
    if (n > kUnlockDays) break;
    if (m_dailyCheckEvent->Can_Receive(n)) return false;
  }
  return true;
}

void Popup_DailyCheck_ResetEvent::OnClick_Confirm() {
  DailyCheckEvent* ev = m_dailyCheckEvent.get();
  const bool todayWaits = ev->Can_Receive(ev->Get_Today());
  // On day 5 the first pack's reward holds the popup open too; the earlier tests guard the access
  // to an empty list or null entry.
  const bool decoWaits = ev->Get_Today() == kUnlockDays && !m_rewardPacks.empty() && m_rewardPacks[0] && m_rewardPacks[0]->Chcek_Get_Reward();
  if (todayWaits || decoWaits) {
    PopupManager::instance()->Initiate_ToastPopup(Text("system_0470"));
    return;
  }
  Close();
}

}  // namespace game
