/*
 * Draws a run's progress as the scale of the wool image, first growing y to full and then x. An
 * automatic run is set up by InitGauge and advanced by Update, while a run by hand advances
 * through IncreaseGauge_Manual. Both share the stored scales and the arrival and done flags, so
 * the gauge has to be reset between runs.
 */
#include "game/doll/SpinningGauge.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/doll/SpinTimes.h"

namespace game {

void SpinningGauge::Awake() { m_isArrive_y = false; }

void SpinningGauge::Update() {
  if (!m_isStart) return;
  m_currentTime += engine::Time::deltaTime();
  if (m_currentTime <= m_time) return;
  Tick_Auto();
}

// x starts growing only in the tick after y has arrived. When x is full too, clearing m_isStart
// ends the ticking in Update.
void SpinningGauge::Tick_Auto() {
  if (!m_isArrive_y) {
    float y = m_y < kFull ? m_y + m_amountAuto_y : m_y;
    if (y >= kFull) {
      y = kFull;
      m_isArrive_y = true;
    }
    Set_Scale(m_x, y);
  } else {
    float x = m_x < kFull ? m_x + m_amountAuto_x : m_x;
    if (x >= kFull) {
      x = kFull;
      m_isStart = false;
      m_isDone = true;
    }
    Set_Scale(x, m_y);
  }
  // Time past one tick is dropped: at most one tick a frame.
  m_currentTime = 0.0f;
}

void SpinningGauge::Set_CountText(int canTakeCount, int count) {
  if (!m_countText) return;
  const bool shown = count >= 2;
  m_countText->gameObject()->SetActive(shown);
  if (shown) m_countText->text = std::to_string(canTakeCount) + "/" + std::to_string(count);
}

void SpinningGauge::InitGauge(float time, int count) {
  // Also keeps half the run time above 0 for the division below.
  if (count < 1) return;
  m_maxTime = static_cast<float>(count) * SpinTimes::kItemTime;
  Show_Glitter(false);
  m_isStart = true;
  m_isArrive_y = false;
  m_isDone = false;
  m_currentTime = 0.0f;
  const float half = m_maxTime * 0.5f;
  // The tick length is a divisor further down, so 0 or less is replaced by 1 s.
  const float tick = m_time > 0.0f ? m_time : 1.0f;
  // Each axis gets half the run: for one item that is 300 s, so a tick of 1 s adds 1/300 of the
  // way from rest to full.
  const float step = tick * ((kFull - kRest) / half);
  m_amountAuto_x = step;
  m_amountAuto_y = step;
  const float elapsed = std::clamp(m_maxTime - time, 0.0f, m_maxTime);
  // The travel of both axes as one number. One item with 450 s left has y halfway and x at rest;
  // with 150 s left y is full and x halfway.
  const float c = kRest + (elapsed / tick) * step;
  // Past half the time y stands full and x carries the rest; before, x waits at rest. Neither leaves
  // the gauge's range, so the share read for a helper's take-over stays between 0 and 60.
  if (c >= kFull) {
    m_isArrive_y = true;
    Set_Scale(std::clamp(c - (kFull - kRest), kRest, kFull), kFull);
  } else {
    Set_Scale(kRest, c);
  }
}

// Stops the ticking as well; Reset_Gauge alone leaves a started gauge running, from rest again.
void SpinningGauge::Reset() {
  m_isStart = false;
  Reset_Gauge();
}

void SpinningGauge::Reset_Gauge() {
  Show_Glitter(false);
  m_isArrive_y = false;
  m_isDone = false;
  Set_Scale(kRest, kRest);
}

// Changes the picture and the stored scales; the started and done flags stay as they are.
void SpinningGauge::EndGauge() {
  Show_Glitter(true);
  Set_Scale(kFull, kFull);
}

// Reaching full is noticed one call later: that call pins the axis to exactly full, removing any
// overshoot, and sets its flag instead of growing further.
void SpinningGauge::IncreaseGauge_Manual() {
  if (!m_isArrive_y) {
    if (m_y < kFull) {
      Set_Scale(m_x, m_y + m_amountManual);
    } else {
      Set_Scale(m_x, kFull);
      m_isArrive_y = true;
    }
    return;
  }
  if (m_x < kFull) {
    Set_Scale(m_x + m_amountManual, m_y);
  } else {
    Set_Scale(kFull, m_y);
    m_isDone = true;
  }
}

void SpinningGauge::Set_Color(engine::Color colour) {
  if (m_woolGauge) m_woolGauge->color = colour;
}

// The stored scales are what the gauge logic reads, so progress goes on even without an image.
void SpinningGauge::Set_Scale(float x, float y) {
  m_x = x;
  m_y = y;
  if (m_woolGauge) m_woolGauge->transform()->setLocalScale({x, y, 1.0f});
}

void SpinningGauge::Show_Glitter(bool shown) {
  if (m_glitter) m_glitter->SetActive(shown);
}

}  // namespace game
