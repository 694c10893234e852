/*
 * Draws a check-in calendar one page at a time into a fixed set of cells that are hidden and
 * refilled rather than created anew. Opening picks the page from today's event day; from then on,
 * opening and arrow clicks share Set_CalendarIndex, which sets arrows, cells and dots from the
 * same page number. m_style gives the page size, colours and text codes and m_dailyCheckEvent the
 * reward rows, so both must be set before the popup is initialised.
 */
#include "game/events/Popup_DailyCheck_Paged.h"

#include <array>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/events/DailyCheckEvent.h"
#include "game/events/Popup_DailyCheckSlot.h"
#include "game/events/DailyCheckManager.h"
#include "game/events/DailyCheckReproduct.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {
std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }
// A null code leaves the label with the text it already has, so a style row can omit a text by
// holding nullptr.
void SetText(const engine::Ref<engine::Text>& t, const char* code) {
  if (t && code) t->text = Text(code);
}
// Text that does not start with a number, or holds one too large for int, gives 0 instead of an
// exception.
int Count(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

constexpr std::array<Popup_DailyCheck_Paged::Style, 5> kStyles{{
    {"25_summer", 15, 2, 0, true, "#58a6ec", "system_0662", "system_0430", "system_0665", "system_0451", "system_0664", true},
    {"Daily0312", 20, 2, 0, false, "#D1EC71", "system_0505", "system_0656", "system_0657", nullptr, nullptr, false},
    {"Daily2504", 20, 2, 6, true, "#D1EC71", "system_0505", "system_0659", "system_0658", nullptr, nullptr, false},
    {"Daily2505", 20, 2, 0, true, "#B3E7E7", "Howto_1082", "system_0430", "system_0200", "system_0451", nullptr, false},
    // The re-release check-in: three pages of 15 days beside its sale panel.
    {"Reproduct", 15, 3, 0, true, "#FFCE49", "system_0459", "system_0430", nullptr, nullptr, nullptr, false},
}};
}  // namespace

// The match is exact, case included. The result points into the constant table, so it stays valid
// and is not the caller's to free.
const Popup_DailyCheck_Paged::Style* Popup_DailyCheck_Paged::Find(const std::string& name) {
  for (const Style& s : kStyles)
    if (name == s.name) return &s;
  return nullptr;
}

int Popup_DailyCheck_Paged::PageFor(int today, int pageSize) { return today <= pageSize ? 1 : 2; }

// With 15 days a page this gives 15 for page 1 and 16 for page 2; with 20 days, 20 and 21.
int Popup_DailyCheck_Paged::PageCap(int page) const { return page + m_style->pageSize - 1; }

void Popup_DailyCheck_Paged::Init_DailyPopup() {
  Clear();
  if (m_confirm) m_confirm->SetActive(true);
  m_pageIndex = PageFor(m_dailyCheckEvent->Get_Today(), m_style->pageSize);
  Set_Calendar();
  Check_ConfirmButton();
}

void Popup_DailyCheck_Paged::Check_ConfirmButton() {
  Refresh_Counts();
  if (m_confirm) m_confirm->SetActive(true);
}

void Popup_DailyCheck_Paged::Set_Calendar() { Set_CalendarIndex(m_pageIndex); }

// Clear is virtual, and the prize popup's version hides the grid and m_nulls, so it has to run
// before Set_StaticCalendar shows what the page needs.
void Popup_DailyCheck_Paged::Set_CalendarIndex(int page) {
  Set_Buttons(page);
  Clear();
  Set_StaticCalendar(page);
  Set_Dot(page);
}

// With two pages, page 1 shows the next arrow alone and page 2 the previous arrow alone; a style
// without arrows hides both.
void Popup_DailyCheck_Paged::Set_Buttons(int page) {
  if (m_nextButton) m_nextButton->SetActive(m_style->arrows && page < m_style->pages);
  if (m_prevButton) m_prevButton->SetActive(m_style->arrows && page > 1);
}

void Popup_DailyCheck_Paged::OnClick_PageNext() {
  // At the last page the index stays put and the same page is drawn again.
  if (m_pageIndex < m_style->pages) ++m_pageIndex;
  Set_CalendarIndex(m_pageIndex);
}

void Popup_DailyCheck_Paged::OnClick_PagePrev() {
  if (m_pageIndex > 1) --m_pageIndex;
  Set_CalendarIndex(m_pageIndex);
}

void Popup_DailyCheck_Paged::HideGrid() {
  for (auto& cell : m_staticClendarSlots)
    if (cell) cell->gameObject()->SetActive(false);
}

void Popup_DailyCheck_Paged::Set_StaticCalendar(int page) {
  const int size = m_style->pageSize;
  HideGrid();
  const int first = (page - 1) * size + 1;
  // Page 2 takes one cell more, so a 31-day month on 15-day pages shows 16-31.
  const int cap = PageCap(page);
  size_t i = 0;
  ItemManager* items = ItemManager::instance();
  for (const auto& row : m_dailyCheckEvent->Get_DailyData()) {
    const int n = DailyCheckEvent::DayOf(row.code);
    // i counts filled cells, not days, so the first accepted row lands in cell 0: on page 2 of a
    // 15-day style, day 16 does. Rows keep their table order, and the last test keeps i inside the
    // cell list.
    if (n < first || static_cast<int>(i) >= cap || i >= m_staticClendarSlots.size()) continue;
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(row.giveitem);
    Popup_DailyCheckSlot* cell = m_staticClendarSlots[i].get();
    cell->gameObject()->SetActive(true);
    cell->Init_CheckSlot(m_dailyCheckEvent.get(), n, info ? info->m_iItemCode : 0, Count(row.giveitemcount), m_style->labelOffset);
    ++i;
  }
  // Each page after the first shows one m_nulls object fewer: of 5, page 1 shows 5 and page 2
  // shows 4.
  const int shown = static_cast<int>(m_nulls.size()) - (page - 1);
  for (int k = 0; k < static_cast<int>(m_nulls.size()); ++k)
    if (m_nulls[static_cast<size_t>(k)]) m_nulls[static_cast<size_t>(k)]->SetActive(k < shown);
}

void Popup_DailyCheck_Paged::Set_Dot(int page) {
  const engine::Color off = Constant::Convert_HexToColor("9EA9A5");
  // Steps past a leading '#', so "#58a6ec" is passed as "58a6ec", the same bare form as the colour
  // above.
  const engine::Color on = Constant::Convert_HexToColor(m_style->dotColour + (m_style->dotColour[0] == '#' ? 1 : 0));
  for (size_t k = 0; k < m_dot.size(); ++k)
    if (m_dot[k]) m_dot[k]->color = static_cast<int>(k) == page - 1 ? on : off;
}

void Popup_DailyCheck_Paged::Set_Text() {
  SetText(m_title, m_style->title);
  if (m_date) m_date->text = DateLine(m_style->dateCode);
  SetText(m_subTitle, m_style->subTitle);
  SetText(m_rewardTitle, m_style->rewardTitle);
  SetText(m_rewardSubTitle, m_style->rewardSubTitle);
  if (m_rewardSubTitle_date) m_rewardSubTitle_date->text = DateLine(nullptr);
  SetText(m_rewardbuttonText, "system_0460");
  // The shop button shows only while there is a shop to open.
  if (m_shopButton) m_shopButton->SetActive(DailyCheckManager::instance()->Reproduct()->HasMileageShop());
}

// Returns true, after showing the toast, when today's reward can still be received; the caller
// must then leave the popup open.
bool Popup_DailyCheck_Paged::HoldForToday() {
  if (!m_dailyCheckEvent->Can_Receive(m_dailyCheckEvent->Get_Today())) return false;
  PopupManager::instance()->Initiate_ToastPopup(Text("system_0470"));
  return true;
}

void Popup_DailyCheck_Paged::OnClick_Confirm() {
  if (!HoldForToday()) Close();
}

void Popup_DailyCheck_Paged::GoToShop() {
  Close();
  DailyCheckManager::instance()->Reproduct()->Open_MileageShop();
}

}  // namespace game
