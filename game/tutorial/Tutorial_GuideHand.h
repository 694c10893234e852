// The guide hand of a guide group: glides from its start point towards its end point with easing, jumps
// back on arrival, pauses 0.8 seconds and repeats while it is shown. Points are screen points.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

class Tutorial_GuideHand : public engine::Component {
 public:
  static constexpr float m_speed = 1.5f;
  static constexpr float kPause = 0.8f;

  // Stores both points; a shown hand starts its cycle at once.
  void Init_Pos(engine::Vector3 from, engine::Vector3 to);
  // Puts the hand at the start and lets it move after the pause.
  void Tick();
  void OnDisable() override;
  void Update() override;

  engine::Vector3 m_startPos{};
  engine::Vector3 m_endPos{};
  bool m_canMove = false;

 private:
  // Seconds left of the pause at the start; below 0 while none runs.
  float m_pause = -1.0f;
};

}  // namespace game
