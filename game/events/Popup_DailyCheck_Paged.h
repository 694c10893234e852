// The dated check-in popups whose calendar pages through the month, 15 or 20 days a page, with page
// dots and arrows; confirm keeps the popup open while today's reward is uncollected. The four dated
// forms differ only in their style row (page size, label offset, arrows, colours, texts).
#pragma once
#include <string>
#include <vector>

#include "game/events/Popup_DailyCheck.h"

namespace engine {
class Image;
}

namespace game {

class Popup_DailyCheck_Paged : public Popup_DailyCheck {
 public:
  struct Style {
    const char* name;          // "Daily2505"
    int pageSize;              // days a page
    int pages;                 // pages the arrows reach
    int labelOffset;           // added to the day shown on each cell
    bool arrows;
    const char* dotColour;     // "#D1EC71"
    const char* title;
    const char* dateCode;      // the date line's second line
    const char* rewardTitle;   // may be null
    const char* subTitle;      // may be null
    const char* rewardSubTitle;
    bool shopButton;           // the mileage-shop button
  };
  // The styles by name ("25_summer", "Daily0312", "Daily2504", "Daily2505"); null for another name.
  static const Style* Find(const std::string& name);
  // The page an event day opens on: 1 up to the page size, else 2.
  static int PageFor(int today, int pageSize);
  // How many cells a page fills at most.
  virtual int PageCap(int page) const;

  void Init_DailyPopup() override;
  void Check_ConfirmButton() override;
  void Set_Calendar() override;
  void Set_Text() override;
  void OnClick_Confirm() override;

  void Set_CalendarIndex(int page);
  void Set_Buttons(int page);
  void OnClick_PageNext();
  void OnClick_PagePrev();
  const std::vector<engine::Ref<Popup_DailyCheckSlot>>& Get_PageSlots() { return m_staticClendarSlots; }
  virtual void Set_StaticCalendar(int page);
  void Set_Dot(int page);
  void GoToShop();
  int PageIndex() const { return m_pageIndex; }

  const Style* m_style = nullptr;
  std::vector<engine::Ref<engine::GameObject>> m_nulls;
  engine::Ref<engine::Text> m_subTitle, m_rewardTitle, m_rewardSubTitle, m_rewardSubTitle_date, m_rewardbuttonText, m_info;
  std::vector<engine::Ref<engine::Image>> m_dot;
  std::vector<engine::Ref<Popup_DailyCheckSlot>> m_staticClendarSlots;
  int m_pageIndex = 1;
  engine::Ref<engine::GameObject> m_nextButton, m_prevButton;
  engine::Ref<engine::GameObject> m_shopButton;

 protected:
  // Confirm's rule: a toast and stay while today's reward waits.
  bool HoldForToday();
  void HideGrid();
};

}  // namespace game
