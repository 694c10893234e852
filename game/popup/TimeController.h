// Waits for a calendar day (the device's UTC date) and calls back once when it has come, checking
// once a minute of played frame time so it costs nothing between checks.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class TimeController : public engine::Component {
 public:
  using After_Check = std::function<void()>;

  static constexpr float m_timetTick = 60.0f;

  // Waits for the day "yyMMdd"; an empty, non-numeric or 0 day, or a day already reached, leaves
  // the watcher idle and never calls back.
  void Init_TimeChecker(const std::string& day, After_Check func);
  // Today, from the device's UTC date, as the number yyMMdd.
  void Set_Date();
  // Calls back and stops waiting when today (as last taken) is on or after the awaited day.
  void Check_Time();
  // Each minute: compares the day taken at the previous check, then takes today again, so the
  // callback comes one check after the check that saw the new day.
  void Update() override;

  float m_currentTime = 0.0f;
  int m_date = 0;
  int m_currentDate = 0;
  After_Check m_func;
  bool m_needCheck = false;
};

}  // namespace game
