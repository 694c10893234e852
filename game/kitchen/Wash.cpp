/*
 * Each request starts a check that clears the flag at one frame's end and hides the effect at the
 * next, unless a newer request has set the flag again.
 */
#include "game/kitchen/Wash.h"

#include "engine/core/GameObject.h"

namespace game {

void Wash::Set_Wash(bool on) {
  m_isEffectOn = on;
  if (WashEffect) WashEffect->SetActive(on);
  StartCoroutine(Check());
}

engine::Routine Wash::Check() {
  co_await engine::WaitEndOfFrame();
  m_isEffectOn = false;
  co_await engine::WaitEndOfFrame();
  if (!m_isEffectOn && WashEffect) WashEffect->SetActive(false);
}

}  // namespace game
