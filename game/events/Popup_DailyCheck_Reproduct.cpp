/*
 * Opens the calendar beside the re-release panel, using the paged parent for drawing and its own
 * rules for the opening page, page capacity and confirm button.
 */
#include "game/events/Popup_DailyCheck_Reproduct.h"

#include "engine/core/GameObject.h"
#include "game/events/DailyCheckEvent.h"
#include "game/events/Popup_DailyCheck_Season.h"

namespace game {

void Popup_DailyCheck_Reproduct::Init_DailyCheck() {
  Init_DailyPopup();
  Set_Text();
  if (m_seasonEventPopup) m_seasonEventPopup->Init_Display();
}

void Popup_DailyCheck_Reproduct::Init_DailyPopup() {
  Clear();
  if (m_confirm) m_confirm->SetActive(true);
  // Day 15 opens page 1 and day 16 page 2; page 3 is reached with the next arrow.
  m_pageIndex = m_dailyCheckEvent->Get_Today() < 16 ? 1 : 2;
  Set_Calendar();
  Check_ConfirmButton();
  if (m_seasonEventPopup) m_seasonEventPopup->Init_Display();
}

void Popup_DailyCheck_Reproduct::Check_ConfirmButton() {
  if (m_confirm) m_confirm->SetActive(true);
}

// Each page fills at most 15 cells, so page 3 holds days 31 to 45.
int Popup_DailyCheck_Reproduct::PageCap(int) const { return m_style ? m_style->pageSize : 15; }

}  // namespace game
