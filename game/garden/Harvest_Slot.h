// Stand-in until the harvest garden is built; then rewritten: a garden slot and its timers.
// Until then: a slot's time left, read by its want bubble.
#pragma once
#include "engine/core/Component.h"

namespace game {

class Harvest_Slot : public engine::Component {
 public:
  // Seconds left of the slot's current timer.
  float m_fLastTime = 0.0f;
};

}  // namespace game
