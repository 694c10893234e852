#include "game/kitchen/SetCount_EventTrigger.h"

#include "engine/core/Time.h"

namespace game {

void SetCount_EventTrigger::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  m_isDown = true;
  m_repeated = false;
  m_held = 0.0f;
  m_sinceRepeat = 0.0f;
}

void SetCount_EventTrigger::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  if (!m_isDown) return;
  m_isDown = false;
  if (!m_repeated) m_setCount.Invoke();
}

void SetCount_EventTrigger::Update() {
  if (!m_isDown) return;
  m_held += engine::Time::deltaTime();
  if (m_held < kHoldDelay) return;
  if (!m_repeated) {
    m_repeated = true;
    m_sinceRepeat = 0.0f;
    m_setCount.Invoke();
    return;
  }
  m_sinceRepeat += engine::Time::deltaTime();
  while (m_sinceRepeat >= kRepeat && m_isDown) {
    m_sinceRepeat -= kRepeat;
    m_setCount.Invoke();
  }
}

void SetCount_EventTrigger::OnDisable() { m_isDown = false; }

}  // namespace game
