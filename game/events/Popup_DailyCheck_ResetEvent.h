// The ten-day check-in: the day rewards of days 1 to 10 with the base popup's streak and total
// rewards, and the anniversary decoration, unlocked once days 1 to 5 are collected and taken once.
#pragma once
#include <vector>

#include "game/events/DailyCheckEvent.h"
#include "game/events/Popup_DailyCheck.h"

namespace game {

class Popup_DailyCheck_TotalGetPack;

class Popup_DailyCheck_ResetEvent : public Popup_DailyCheck {
 public:
  static constexpr int kUnlockDays = 5;

  void Init_DailyCheck() override;
  void Refresh() override;
  void Set_Calendar() override;
  void Set_Text() override;
  void OnClick_Confirm() override;
  void Refresh_Calendar();
  bool Check_CanReciveReward();
  const DailyCheckEvent::Rows& AttendacneDict();

  int m_staticCount = 10;
  std::vector<engine::Ref<Popup_DailyCheck_TotalGetPack>> m_rewardPacks;
  engine::Ref<engine::Text> m_dateText;
  DailyCheckEvent::Rows m_attendanceDict;

 private:
  void RefreshPacks();
};

}  // namespace game
