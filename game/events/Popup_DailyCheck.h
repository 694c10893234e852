// The popup of one check-in event and the base of every event's own form: the dates, a calendar of
// day cells, the streak rewards, the check-in counts, the optional cycle panel and re-release panel,
// and the time left until the next day. It is built anew each time it is shown.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/AttendanceCompensationData.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DailyCheckEvent;
class Popup_DailyCheckItem;
class Popup_DailyCheckSlot;
class Popup_DailyCheck_Season;
class Popup_DailyCheck_TotalGet;

class Popup_DailyCheck : public engine::Component {
 public:
  void OnEnable() override;
  void Update() override;

  virtual void Init_DailyCheck();
  virtual void Refresh();
  virtual void Set_Text();
  virtual void Init_DailyPopup();
  virtual void Check_ConfirmButton();
  virtual void Clear();
  virtual void Clear_List(std::vector<engine::Ref<engine::GameObject>>& list);
  virtual void Set_Calendar();
  virtual void Set_Continues();
  virtual void Set_Random();
  virtual void ReSet_Continues();
  virtual void ReSet_Random();
  virtual void Check_ContinuesDay();
  virtual void OnClick_Info_Continues();
  virtual void OnClick_Info_Total();
  virtual void OnClick_TotalGet();
  virtual void OnClick_ContinueGet();
  virtual void OnClick_Confirm();
  virtual void OnClick_DateInfo();
  virtual void OnClick_Reproduct();

  void Refresh_Counts();
  void Init_PopupParent(DailyCheckEvent* event) { m_dailyCheckEvent = event; }
  DailyCheckEvent* Event() const { return m_dailyCheckEvent.get(); }
  void Close();

  void Init_Time();
  // "1h 5m" or "5m 9s" of the countdown, in the player's words.
  std::string Get_TimeText() const;
  static std::string TimeText(float seconds);
  // The window "M/d~M/d", and with a second line when given.
  std::string DateLine(const char* secondLineCode) const;
  // A day cell under the calendar root, filled for that row.
  Popup_DailyCheckSlot* Add_DayCell(const AttendanceCompensationData& row, int labelOffset);

  engine::Ref<DailyCheckEvent> m_dailyCheckEvent;
  engine::Ref<engine::Text> m_title, m_warning, m_date;
  engine::Ref<engine::Text> m_continueDataTitle, m_totalDataTitle, m_continueDataInfo, m_totalDateInfo;
  engine::Ref<Popup_DailyCheck_Season> m_seasonEventPopup;
  engine::Ref<engine::GameObject> m_calendarSlotRoot;
  std::vector<engine::Ref<engine::GameObject>> m_calendarSlotList;
  engine::Ref<engine::GameObject> m_continuesSlotRoot;
  std::vector<engine::Ref<engine::GameObject>> m_continuesSlotList;
  std::vector<engine::Ref<engine::GameObject>> m_totalSlotList;
  engine::Ref<engine::GameObject> m_continueGetButton, m_totalGetButton;
  engine::Ref<engine::Text> m_continues, m_total;
  engine::Ref<engine::GameObject> m_continueInfo, m_totalGetInto;
  engine::Ref<engine::GameObject> m_confirm;
  std::optional<AttendanceCompensationData> m_get_ContinueData, m_get_TotalData;
  engine::Ref<Popup_DailyCheck_TotalGet> m_totalGet;
  engine::Ref<engine::Text> m_remainDate;
  float m_remainTime = 0.0f;

 protected:
  // Grants every row of the group reached since the last take, lists at most three, marks the last.
  void TakeRewards(bool streak);
};

}  // namespace game
