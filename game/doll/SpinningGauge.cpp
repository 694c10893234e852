#include "game/doll/SpinningGauge.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "engine/ui/Text.h"

namespace game {

void SpinningGauge::Set_CountText(int canTakeCount, int count) {
  if (!m_countText) return;
  const bool shown = count >= 2;
  m_countText->gameObject()->SetActive(shown);
  if (shown) m_countText->text = std::to_string(canTakeCount) + "/" + std::to_string(count);
}

void SpinningGauge::InitGauge(float time, int count) {
  if (count < 1) return;
  m_isStart = true;
  m_isArrive_y = false;
  m_isDone = false;
  engine::Recorder::Record("SpinningGauge", "InitGauge", std::to_string(static_cast<int>(time)) + " " + std::to_string(count));
}

void SpinningGauge::Reset() {
  m_isStart = false;
  Reset_Gauge();
}

void SpinningGauge::Reset_Gauge() {
  m_isArrive_y = false;
  m_isDone = false;
  m_x = kRest;
  m_y = kRest;
}

void SpinningGauge::EndGauge() {
  m_x = 1.0f;
  m_y = 1.0f;
}

void SpinningGauge::IncreaseGauge_Manual() {
  if (!m_isArrive_y) {
    if (m_y < 1.0f) {
      m_y += m_amountManual;
    } else {
      m_y = 1.0f;
      m_isArrive_y = true;
    }
    return;
  }
  if (m_x < 1.0f) {
    m_x += m_amountManual;
  } else {
    m_x = 1.0f;
    m_isDone = true;
  }
}

}  // namespace game
