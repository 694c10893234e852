// One sparkle of the yarn bowl: it pops, fades and removes itself after its lifetime of game time.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace game {

class UI_Yarnbowl_EffectObject : public engine::Component {
 public:
  void Update() override;
  // One step of game time (tests step it directly).
  void Step(float seconds);
  engine::Image* EffectImage() const { return m_eff.get(); }
  void IsBase(bool value) { m_isBase = value; }

  engine::Ref<engine::Image> m_eff;
  float m_time = 4.0f;
  bool m_isBase = true;
  float m_currentTime = 0.0f;
  // How fast its pop plays: 1, or 0.25 for the slow sparkles of the waiting effect.
  float m_animSpeed = 1.0f;
};

}  // namespace game
