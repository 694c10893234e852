// A swirl of the yarn bowl: it turns at its resting speed, and after a spin-up slows back to it.
#pragma once
#include "engine/core/Component.h"

namespace game {

class MoveSwirl : public engine::Component {
 public:
  void Start() override { m_currentSpeed = m_speed; }
  void Update() override;
  // One frame with that much game time (tests step it directly).
  void Step(float gameSeconds);
  void Change_Speed(float speed) { m_currentSpeed = speed; }
  float Get_SetSpeed() const { return m_speed; }

  // Degrees per frame at rest, and the direction (+1 or -1).
  float m_speed = 0.6f;
  int m_dir = 1;
  float m_currentSpeed = 0.6f;
  float m_angle = 0.0f;
};

}  // namespace game
