/*
 * Moves a piece in two stages, switched by m_isArriveFirstGoal. Update steps towards m_goalPos
 * until the cosine of the running time drops below 0.85, Delay then sets the flag after a pause,
 * and from there the piece shrinks and flies to m_finalGoalPos, where it destroys itself.
 */
#include "game/widgets/GettingPiece.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
  engine::Vector3 d = to - from;
  float dist = d.magnitude();
  // Lands exactly on the target when the step would reach it, and returns before dividing by a
  // zero distance.
  if (dist <= maxStep || dist == 0.0f) return to;
  return from + d * (maxStep / dist);
}

}  // namespace

void GettingPiece::Init(bool _isSingled, engine::Vector3 _goalPos, engine::Vector3 _finalPos) {
  m_isSingled = _isSingled;
  m_goalPos = _goalPos;
  m_finalGoalPos = _finalPos;
}

void GettingPiece::Update() {
  runningTime += engine::Time::deltaTime() * mspeed;
  float c = std::cos(runningTime);
  engine::Transform* t = transform();
  if (!m_isArriveFirstGoal) {
    // With mspeed at 1 this comes after about 0.55 seconds; until then the step shrinks from 30
    // units a frame to 25.5.
    if (std::fabs(c) < 0.85f) {
      StartCoroutine(Delay());
      return;
    }
    t->setPosition(MoveTowards(t->position(), m_goalPos, 3.0f * c * radius));
    return;
  }
  t->setPosition(MoveTowards(t->position(), m_finalGoalPos, m_speed2 * engine::Time::deltaTime()));
  engine::Vector3 s = t->localScale();
  t->setLocalScale({s.x * 0.99f, s.y * 0.99f, s.z * 0.99f});
  if (engine::Vector3::Distance(t->position(), m_finalGoalPos) < 1.5f) {
    t->setLocalScale({0.0f, 0.0f, 0.0f});
    engine::GameObject::Destroy(gameObject());
  }
}

engine::Routine GettingPiece::Delay() {
  float wait = m_isSingled ? 0.15f : engine::Random::Range(0.05f, 0.15f);
  co_await engine::WaitSeconds(wait);
  m_isArriveFirstGoal = true;
}

}  // namespace game
