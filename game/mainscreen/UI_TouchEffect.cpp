/*
 * Moves the effect to a point and starts a coroutine that switches the object off after the given
 * number of seconds.
 */
#include "game/mainscreen/UI_TouchEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void UI_TouchEffect::Init_Effect(engine::Vector2 _pos, float _time) {
  transform()->setPosition({_pos.x, _pos.y, 0.0f});
  StartCoroutine(Timer(_time), "Timer");
}

engine::Routine UI_TouchEffect::Timer(float _time) {
  co_await engine::WaitSeconds(_time);
  gameObject()->SetActive(false);
}

}  // namespace game
