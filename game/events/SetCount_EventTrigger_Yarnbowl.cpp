/*
 * Turns presses on one entry into calls of m_setCount, timed by two clocks that Step advances
 * while the pointer is down: m_time runs from the press, m_termTime from the last repeat. Release,
 * drag and disabling each zero both clocks and drop the pressed flag, so a new press counts from
 * nothing.
 */
#include "game/events/SetCount_EventTrigger_Yarnbowl.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void SetCount_EventTrigger_Yarnbowl::Init_EventTrigger(engine::ScrollRect* scroll, SetCount_Event callback) {
  m_selectScroll = scroll;
  m_setCount = std::move(callback);
}

void SetCount_EventTrigger_Yarnbowl::Update() { Step(engine::Time::deltaTime()); }

void SetCount_EventTrigger_Yarnbowl::Step(float seconds) {
  if (!m_pointerDown) return;
  m_time += seconds;
  m_termTime += seconds;
  // The 0.1 s term is long past when m_time reaches 0.7, so the first call comes right there. One
  // Step makes at most one call: a 0.35 s frame gives one, not three.
  if (m_termTime >= m_termTimer && m_time >= m_pointerDownTimer) {
    m_termTime = 0.0f;
    // The action may hide the entry (the last unit taken out), which ends the hold.
    if (m_setCount) m_setCount();
  }
}

void SetCount_EventTrigger_Yarnbowl::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  m_pointerDown = true;
  m_pos = transform()->position();
}

void SetCount_EventTrigger_Yarnbowl::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  m_pointerDown = false;
  const engine::Vector3 now = transform()->position();
  const float dx = now.x - m_pos.x, dy = now.y - m_pos.y, dz = now.z - m_pos.z;
  const bool still = std::sqrt(dx * dx + dy * dy + dz * dz) <= kTapReach;
  // A drag has already zeroed m_time, so at its release the time test passes and only the distance
  // the entry was carried can rule out a tap.
  if (m_time < m_pointerDownTimer && still && m_setCount) m_setCount();
  m_time = 0.0f;
  m_termTime = 0.0f;
}

void SetCount_EventTrigger_Yarnbowl::Reset_State() {
  m_time = 0.0f;
  m_termTime = 0.0f;
  m_pointerDown = false;
}

void SetCount_EventTrigger_Yarnbowl::OnBeginDrag(engine::PointerEventData& eventData) {
  Reset_State();
  if (m_selectScroll) m_selectScroll->OnBeginDrag(eventData);
}

void SetCount_EventTrigger_Yarnbowl::OnDrag(engine::PointerEventData& eventData) {
  Reset_State();
  if (m_selectScroll) m_selectScroll->OnDrag(eventData);
}

void SetCount_EventTrigger_Yarnbowl::OnEndDrag(engine::PointerEventData& eventData) {
  Reset_State();
  if (m_selectScroll) m_selectScroll->OnEndDrag(eventData);
}

}  // namespace game
