#include "game/events/UI_Yarnbowl_EffectObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/TimeManager.h"

namespace game {

void UI_Yarnbowl_EffectObject::Update() { Step(TimeManager::instance()->DELTA_TIME()); }

void UI_Yarnbowl_EffectObject::Step(float seconds) {
  if (m_isBase) return;
  m_currentTime += seconds;
  if (m_currentTime > m_time) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  // The pop: grows in its first half second (at its animation's speed), fades over its last second.
  const float grow = std::min(1.0f, m_currentTime * m_animSpeed * 2.0f);
  const float scale = 0.4f + 0.6f * grow;
  transform()->setLocalScale({scale, scale, 1.0f});
  if (m_eff) {
    engine::Color c = m_eff->color;
    c.a = std::clamp(m_time - m_currentTime, 0.0f, 1.0f);
    m_eff->color = c;
  }
}

}  // namespace game
