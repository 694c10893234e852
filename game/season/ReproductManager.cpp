#include "game/season/ReproductManager.h"

#include "engine/core/GameObject.h"

namespace game {

bool ReproductManager::IsClose_ReproductUI() const {
  if (!m_listUI) return true;
  return !m_listUI->activeSelf() && !(m_reproductUI && m_reproductUI->activeSelf());
}

}  // namespace game
