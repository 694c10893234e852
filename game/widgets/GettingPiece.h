// One flying copy of a gained item's picture: it rises to a gathering point, waits, then flies into its target.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace game {

class GettingPiece : public engine::Cloneable<GettingPiece> {
 public:
  void Init(bool _isSingled, engine::Vector3 _goalPos, engine::Vector3 _finalPos);
  void Update() override;

  float mspeed = 1.0f;
  float radius = 10.0f;
  float runningTime = 0.0f;
  engine::Vector3 m_goalPos{};
  engine::Vector3 m_finalGoalPos{};
  float m_speed2 = 3600.0f;
  bool m_isArriveFirstGoal = false;
  bool m_isSingled = false;

 private:
  // Marks the first goal reached after a short pause: fixed for a single piece, random for a spread one.
  engine::Routine Delay();
};

}  // namespace game
