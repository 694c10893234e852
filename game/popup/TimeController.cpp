/*
 * Holds the awaited day and today as plain yyMMdd numbers and compares them. Init_TimeChecker arms
 * the wait, and Update does the periodic check and calls back.
 */
#include "game/popup/TimeController.h"

#include <chrono>

#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/TextFormat.h"
#include "game/data/TableReader.h"

namespace game {

void TimeController::Init_TimeChecker(const std::string& day, After_Check func) {
  m_needCheck = false;
  if (day.empty()) return;
  m_date = 0;
  m_currentDate = 0;
  m_date = TableReader::WholeNumber(day).value_or(0);
  if (m_date < 1) return;
  Set_Date();
  // Numbers in yyMMdd form sort by date within a century: 241231 is less than 250101.
  if (m_currentDate >= m_date) return;
  m_func = std::move(func);
  m_needCheck = true;
  engine::Log::Info("TimeController: waiting for " + day);
}

void TimeController::Set_Date() {
  const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(engine::DeviceClock::UtcNow());
  m_currentDate = TableReader::WholeNumber(TextFormat::FormatDate(now, "yyMMdd")).value_or(0);
}

void TimeController::Check_Time() {
  if (m_currentDate < m_date) return;
  if (m_func) m_func();
  m_needCheck = false;
}

void TimeController::Update() {
  if (!m_needCheck) return;
  if (m_currentTime < m_timetTick) {
    m_currentTime += engine::Time::deltaTime();
    return;
  }
  m_currentTime = 0.0f;
  if (m_currentDate >= m_date) {
    // Cleared before the callback, so a callback that starts a new wait through Init_TimeChecker
    // keeps it armed.
    m_needCheck = false;
    engine::Log::Info("TimeController: day " + std::to_string(m_date) + " has come");
    if (m_func) m_func();
  }
  Set_Date();
}

}  // namespace game
