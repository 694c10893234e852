// The first top-up rewards: day 0 on the first real-money purchase, then each later day the game runs
// releases the next of days 1 to 3.
#pragma once
#include <string>
#include <vector>

namespace game {

class FirstTopupCheckController {
 public:
  static constexpr int m_maxCount = 4;
  static constexpr const char* m_key = "TopUpReward_day_Date";

  void Init();
  // Reads the recorded days; a piece that is no positive number is dropped.
  void Set_DateList();
  void Save_GeneralData() const;
  int Get_DateCount() const { return static_cast<int>(m_dates.size()); }
  // Records today (store day) once day 0 is owned; true when a new day was recorded.
  bool Add_Today();
  // After every real-money purchase: the first one gives day 0 and makes the popup due.
  void Buy_FirstItem();
  // Shows the reward popup once when due.
  void Display_Event();
  // Whether a reward of days 0 to 3 is still unreceived.
  bool CanDisplay();
  // Whether a reward of days 1 to 3 is still unreceived once a day is recorded.
  bool CanDisplay_Popup();
  // The recorded day count as the button names it, in the player's words: day 2, day 3, else day 1.
  static std::string Ordinal(int count);

  std::string m_variableName = "TopUpReward_day";
  bool m_canDisplay = false;
  std::vector<std::string> m_dates;
  bool m_needEvent = false;
  bool m_displayPopup = false;

 private:
  int Owned(int day) const;
};

}  // namespace game
