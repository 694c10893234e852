#include "game/tutorial/Tutorial_GuideHand.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Tutorial_GuideHand::Init_Pos(engine::Vector3 from, engine::Vector3 to) {
  m_startPos = from;
  m_endPos = to;
  if (gameObject()->activeInHierarchy()) Tick();
}

void Tutorial_GuideHand::Tick() {
  transform()->setPosition(m_startPos);
  m_canMove = false;
  m_pause = kPause;
}

// A hidden hand stops; shown again it starts over from its start point.
void Tutorial_GuideHand::OnDisable() {
  m_canMove = false;
  m_pause = -1.0f;
}

void Tutorial_GuideHand::Update() {
  // The hand guides while the game's time may stand still (a popup, the title): it runs on frame time.
  const float dt = engine::Time::unscaledDeltaTime();
  if (m_pause >= 0.0f) {
    m_pause -= dt;
    if (m_pause < 0.0f) m_canMove = true;
  }
  if (!m_canMove) return;
  engine::Vector3 position = transform()->position();
  if (engine::Vector3::Distance(position, m_endPos) < 5.0f) {
    Tick();
    position = transform()->position();
  }
  const float t = std::clamp(dt * m_speed, 0.0f, 1.0f);
  transform()->setPosition(position + (m_endPos - position) * t);
}

}  // namespace game
