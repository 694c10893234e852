// One pooled touch effect: placed where the finger was lifted, hidden again after its time, which
// hands it back to the pool.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace game {

class UI_TouchEffect : public engine::Cloneable<UI_TouchEffect> {
 public:
  void Init_Effect(engine::Vector2 _pos, float _time);
  engine::Routine Timer(float _time);
};

}  // namespace game
