#include "game/events/MoveSwirl.h"

#include "engine/core/Transform.h"
#include "game/core/TimeManager.h"

namespace game {

void MoveSwirl::Update() { Step(TimeManager::instance()->DELTA_TIME()); }

void MoveSwirl::Step(float gameSeconds) {
  if (m_currentSpeed > m_speed) m_currentSpeed -= 0.25f * gameSeconds;
  else m_currentSpeed = m_speed;
  // The turn is per frame, as the bowl was drawn to turn.
  m_angle += m_currentSpeed * static_cast<float>(m_dir);
  transform()->setLocalRotationZ(m_angle);
}

}  // namespace game
