/*
 * Drives the sparkles with one timer and two flags. While m_isEnd is set nothing happens;
 * otherwise m_isGo chooses between slow sparkles around the bowl and a trail that follows the
 * moving emitter to the gauge. Start_RemainEffect and Start_GoEffect set these flags, and Step
 * ends the trail itself on arrival.
 */
#include "game/events/UI_Yarnbowl_Effect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/TimeManager.h"
#include "game/events/MoveSwirl.h"
#include "game/events/UI_Yarnbowl_EffectObject.h"

namespace game {

void UI_Yarnbowl_Effect::Update() { Step(TimeManager::instance()->DELTA_TIME()); }

void UI_Yarnbowl_Effect::Step(float gameSeconds) {
  if (m_isEnd) return;
  m_currentTime += gameSeconds;
  if (!m_isGo) {
    // With m_time at 0.25, a waiting bowl sparkles every 0.875 seconds, against every 0.25 on the
    // trail.
    if (m_currentTime >= m_time * 3.5f) {
      if (m_pos) Spawn_Effect(m_pos->transform()->position(), 1.8f, true);
      m_currentTime = 0.0f;
    }
    return;
  }
  if (!m_movePos || !m_target) {
    m_isEnd = true;
    return;
  }
  // The emitter steps per frame, not by time, so it reaches the gauge even while time stands still.
  const engine::Vector3 at = m_movePos->transform()->position(), to = m_target->transform()->position();
  const float dx = to.x - at.x, dy = to.y - at.y, dz = to.z - at.z;
  const float dist = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (dist >= 0.00001f) {
    // Capped at the remaining distance so the emitter can't overshoot. From 30 away at speed 24 it
    // moves 24, and the 6 left are within the 12 that count as arrived below.
    const float step = std::min(m_speed, dist);
    m_movePos->transform()->setPosition({at.x + dx / dist * step, at.y + dy / dist * step, at.z + dz / dist * step});
  }
  if (m_currentTime >= m_time) {
    Spawn_Effect(m_movePos->transform()->position(), 0.5f, false);
    m_currentTime = 0.0f;
  }
  const engine::Vector3 now = m_movePos->transform()->position();
  const float ex = to.x - now.x, ey = to.y - now.y, ez = to.z - now.z;
  if (std::sqrt(ex * ex + ey * ey + ez * ez) <= m_speed * 0.5f) {
    m_isEnd = true;
    if (m_pos) m_movePos->transform()->setPosition(m_pos->transform()->position());
  }
}

// Sparkles are cleared only when starting from rest; a trail still running just changes mode and
// keeps its own.
void UI_Yarnbowl_Effect::Start_RemainEffect() {
  if (m_isEnd) {
    m_isEnd = false;
    Clear_EffectObjects();
  }
  m_isGo = false;
}

void UI_Yarnbowl_Effect::Start_GoEffect() {
  if (m_movePos && m_pos) m_movePos->transform()->setPosition(m_pos->transform()->position());
  m_isEnd = false;
  for (const auto& swirl : m_swirl)
    if (swirl) swirl->Change_Speed(swirl->Get_SetSpeed() * 7.0f);
  m_isGo = true;
}

// Sparkles destroy themselves when their time is up, so entries may already be empty; only this
// call shortens the list.
void UI_Yarnbowl_Effect::Clear_EffectObjects() {
  for (const auto& sparkle : m_effObjectList)
    if (sparkle) engine::GameObject::Destroy(sparkle->gameObject());
  m_effObjectList.clear();
}

// With min 15, a draw of 4 becomes 19, -4 becomes -19, 0 becomes 15, and 20 stays.
float UI_Yarnbowl_Effect::PushOut(float d, float min) {
  if (std::fabs(d) < min) return d >= 0.0f ? d + min : d - min;
  return d;
}

UI_Yarnbowl_EffectObject* UI_Yarnbowl_Effect::Spawn_Effect(engine::Vector3 position, float scatter, bool slow) {
  engine::Image* image = engine::UiBuilder::CreateImage(gameObject(), "Sparkle", engine::Color::white(), {56.0f, 56.0f});
  image->raycastTarget = false;
  if (!m_resources.empty()) image->sprite = m_resources[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m_resources.size())))];
  auto* sparkle = image->gameObject()->AddComponent<UI_Yarnbowl_EffectObject>();
  sparkle->m_eff = image;
  // An object marked as base never ages or fades, so the mark is taken off.
  sparkle->IsBase(false);
  if (slow) sparkle->m_animSpeed = 0.25f;
  const float dx = PushOut(engine::Random::Range(-m_max, m_max), m_min);
  const float dy = PushOut(engine::Random::Range(-m_max, m_max), m_min);
  image->transform()->setPosition({position.x + dx * scatter, position.y + dy * scatter, position.z});
  m_effObjectList.emplace_back(sparkle);
  return sparkle;
}

}  // namespace game
