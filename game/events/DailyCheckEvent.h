// One dated check-in event: its window, how it counts its days, its reward rows and every counter it
// keeps in the save, the daily check at start and the bookkeeping of its repeat cycles.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/AttendanceCompensationData.h"

namespace game {

class Popup_DailyCheck;

class DailyCheckEvent : public engine::Component {
 public:
  enum class TYPE { ACCUMULATE = 0, NON_ACCUMULATE = 1 };
  // Reward rows in table order.
  using Rows = std::vector<AttendanceCompensationData>;
  // Builds the event's popup the first time it is asked for (null: the event has none).
  using PopupBuilder = std::function<Popup_DailyCheck*()>;

  static constexpr int kStreakCap = 21;

  // The number after the last "_" of a row code (0 when there is none).
  static int DayOf(const std::string& code);
  // "yyyyMMdd" as "M/d".
  static std::string Get_Date(const std::string& yyyymmdd);

  void Awake() override;
  void Update() override;

  // Sets the window up and decides once whether the event runs.
  void Init(const std::string& eventName, const std::string& startDate, const std::string& endDate, TYPE type);
  void ExpireEvent();
  void Display_DailyCheck();
  void Display_DailyCheckPopup();
  void Disable_Popup();
  bool Back_ButtonClick();
  bool CanDisplay() const { return m_canDisplay; }
  bool Can_TotalGet() const { return m_canGetTotal; }
  const std::string& EVENTNAME() const { return m_eventName; }
  const std::string& ENDDATE() const { return m_endDate; }
  TYPE Type() const { return m_type; }

  // The popup, built on first use; null for an event without one or one that is over.
  Popup_DailyCheck* Popup();
  bool PopupShown() const;

  // Rows.
  void GetDataFromJson();
  const Rows& Get_DailyData();
  const Rows& Get_ContinueData();
  const Rows& Get_TotalData();

  // Counters.
  int Get_LastDate();
  void Save_Date(int day);
  int Get_Today();
  void Save_Today(int day);
  int Get_Total();
  void Save_Total(int count);
  int Get_Continues();
  void Save_ContinueDate(int n);
  void Save_ContinueDate_num(int n);
  int Get_ContinuesTake();
  void Save_ContinueTake(int n);
  int Get_TotalTake();
  void Save_TotalTake(int n);
  int Get_TotalGetCount();
  int Get_CheckDate();
  void Save_CheckDate();
  int Get_ReciveDay();
  void Save_ReciveDay();
  bool IsRecive_Today();
  int Get_TotalCheckDate();

  // Day bit sets: day d is the bit 2^d of a signed 64-bit value.
  void Save_Receive(int64_t day);
  virtual bool Can_Receive(int64_t day);
  void Save_Check(int64_t day);
  bool Can_Check(int64_t day);

  // Cycles and resets.
  void Set_TotalGetCount();
  void Save_TotalGetCount();
  void Reset_Date();
  void Check_Exception();
  void Reset_Data();

  std::string Get_StartDate() const { return Get_Date(m_startDate); }
  std::string Get_EndDate() const { return Get_Date(m_endDate); }
  // Days from the day before the start to that day (the start is day 1).
  int Get_DateTerms(int day) const;
  // Whole days from midnight of that day to the device's local time now.
  static int Get_DateTerms_Today(int day);
  // The game day now as yyyyMMdd (device UTC + 9 hours).
  static int Today();

  Rows m_dailyData;
  Rows m_continueData;
  Rows m_totalData;
  TYPE m_type = TYPE::ACCUMULATE;
  std::string m_eventName;
  engine::Ref<Popup_DailyCheck> m_daily;
  PopupBuilder m_buildPopup;
  float m_time = 0.0f;
  float m_nextTime = 0.0f;
  bool m_canDisplay = false;
  std::string m_startDate, m_endDate;
  bool m_isFirst = false;
  int m_totalGetLimit = -1;
  int m_totalGetCount = 0;
  bool m_canGetTotal = false;
  bool m_isInit = false;

 private:
  std::string Key(const char* suffix) const { return m_eventName + suffix; }
  int ReadInt(const char* suffix, int fallback);
  void WriteInt(const char* suffix, int value);
  int64_t ReadBits(const char* suffix);
  void Record(const char* suffix, int64_t day);
  bool Recorded(const char* suffix, int64_t day);
  void ActivatePopup();
  bool m_over = false;
  bool m_startedHere = false;
};

}  // namespace game
