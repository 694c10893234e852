/*
 * Keeps the roast's quality level between stirring and decay and turns it into a grade. Update
 * watches the roasting screen: the first roasting frame starts the decay routine, and the first
 * frame after the roast saves the level and stops it. Auto mode turns this watching off, though
 * the bar still follows the level.
 */
#include "game/kitchen/RoastingGuage.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/core/SaveManager.h"
#include "game/kitchen/UI_Roasting.h"

namespace game {

namespace {
constexpr const char* kDecay = "StartDecreaseGuage";
}  // namespace

void RoastingGuage::Awake() {
  if (!m_roastingUI) m_roastingUI = GetComponentInParent<UI_Roasting>(true);
  if (!m_guageBar) m_guageBar = GetComponentInChildren<engine::Slider>(true);
}

void RoastingGuage::Update() {
  if (!m_isAuto) {
    const bool roasting = m_roastingUI && m_roastingUI->IsRoasting();
    if (roasting && !m_isFirst) {
      m_isFirst = true;
      StartCoroutine(StartDecreaseGuage(), kDecay);
    } else if (!roasting) {
      if (m_isFirst) Save_GradeValue();
      m_isFirst = false;
      StopDecrease();
    }
  }
  if (m_guageBar) m_guageBar->setValue(m_currentGuage / m_maxGuage);
}

// With the default amount of 2 a step takes 0.2, so after the first second a full gauge left alone
// falls from 100 to 70 in about 15 seconds.
engine::Routine RoastingGuage::StartDecreaseGuage() {
  co_await engine::WaitSeconds(1.0);
  while (true) {
    Decrease();
    co_await engine::WaitSeconds(0.1);
  }
}

void RoastingGuage::StopDecrease() { StopCoroutine(kDecay); }

void RoastingGuage::Increase() {
  m_currentGuage = m_currentGuage < m_maxGuage ? m_currentGuage + m_increaseGuageAmount : m_maxGuage;
}

void RoastingGuage::Decrease() {
  if (m_currentGuage < 0.0f)
    m_currentGuage = 0.0f;
  else
    m_currentGuage -= 0.1f * m_decreaseGuageAmout;
}

void RoastingGuage::InitGuage(float amount) {
  m_currentGuage = amount;
  if (m_guageBar) m_guageBar->setValue(m_currentGuage / m_maxGuage);
}

void RoastingGuage::InitGuage_1() {
  Use_GaugeIcon(true);
  InitGuage(m_maxGuage);
}

void RoastingGuage::InitGuage_0() {
  Use_GaugeIcon(false);
  InitGuage(0.0f);
}

void RoastingGuage::Use_GaugeIcon(bool shown) {
  if (m_icon) m_icon->SetActive(shown);
}

void RoastingGuage::SetAutoMode() {
  // Update does not stop the decay in auto mode, so it has to stop here. Clearing m_isFirst lets a
  // later manual roast start it afresh.
  StopDecrease();
  m_isFirst = false;
  Use_GaugeIcon(false);
  m_isAuto = true;
}

void RoastingGuage::SetManualMode() {
  Use_GaugeIcon(true);
  m_isAuto = false;
}

// The limits are exclusive: with the default sections, exactly 70 is NORMAL and exactly 40 is
// FAIL.
RoastingGuage::Grade RoastingGuage::GetGrade() {
  if (m_currentGuage > static_cast<float>(m_section[0]))
    m_grade = Grade::SUCCESS;
  else if (m_currentGuage > static_cast<float>(m_section[1]))
    m_grade = Grade::NORMAL;
  else
    m_grade = Grade::FAIL;
  return m_grade;
}

void RoastingGuage::Save_GradeValue() {
  SaveManager::instance()->Save_GeneralInfo(m_gradeKey, std::to_string(m_currentGuage));
}

void RoastingGuage::Set_Gauge_fromSaveData() {
  float value = 0.0f;
  try {
    const std::string text = SaveManager::instance()->Get_GeneralInfo(m_gradeKey);
    size_t used = 0;
    value = text.empty() ? 0.0f : std::stof(text, &used);
    // The whole text must be a number: 72.5x gives 0, as does text that makes stof throw.
    if (used != text.size()) value = 0.0f;
  } catch (const std::exception&) {
    value = 0.0f;
  }
  InitGuage(value);
}

}  // namespace game
