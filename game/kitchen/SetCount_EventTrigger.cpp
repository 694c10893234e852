#include "game/kitchen/SetCount_EventTrigger.h"

#include "engine/core/Time.h"

namespace game {

void SetCount_EventTrigger::Init_EventTrigger(std::function<void()> callback) {
  m_setCount.RemoveAllListeners();
  if (callback) m_setCount.AddListener(std::move(callback));
}

void SetCount_EventTrigger::OnPointerDown(engine::PointerEventData& /*eventData*/) { m_isDown = true; }

void SetCount_EventTrigger::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  if (!m_isDown) return;
  m_isDown = false;
  if (m_held < kHoldDelay) m_setCount.Invoke();
  m_held = 0.0f;
  m_sinceRepeat = 0.0f;
}

// The frame's own time, not the game's: the button repeats while the game is paused. The gap since the
// press counts toward the first repeat, so it comes in the frame the hold reaches 0.7 s; then at most
// one a frame.
void SetCount_EventTrigger::Update() {
  if (!m_isDown) return;
  m_held += engine::Time::deltaTime();
  m_sinceRepeat += engine::Time::deltaTime();
  if (m_sinceRepeat >= kRepeat && m_held >= kHoldDelay) {
    m_sinceRepeat = 0.0f;
    m_setCount.Invoke();
  }
}

void SetCount_EventTrigger::OnDisable() {
  m_isDown = false;
  m_held = 0.0f;
  m_sinceRepeat = 0.0f;
}

}  // namespace game
