// Stands in until the doll workshop is built: the sign board's fast-mode timer.
#pragma once
#include "engine/core/Component.h"

namespace game {

class SignBoard : public engine::Component {
 public:
  // Seconds left of the fast mode an ad started; 300 when it starts, counted down while it runs.
  float m_currentTime = 0.0f;
};

}  // namespace game
