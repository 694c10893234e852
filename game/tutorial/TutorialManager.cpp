#include "game/tutorial/TutorialManager.h"

#include <string>

#include "game/hall/AreaManager.h"

namespace game {

bool TutorialManager::Start_Tutorial(STATE state, bool /*isSpinArea*/, bool immediate) {
  if (m_isTuto && !immediate) return false;
  m_isTuto = true;
  m_startedStates.push_back(state);
  if (state != STATE::buff) AreaManager::instance()->MOVEABLE(false);
  engine::Log::Info("TutorialManager: start " + std::to_string(static_cast<int>(state)));
  return true;
}

void TutorialManager::Check_Condition(TUTO_CONDITION condition, int amount, bool startNow) {
  m_conditions.push_back({condition, amount, startNow});
  engine::Log::Info("TutorialManager: condition " + std::to_string(static_cast<int>(condition)) + " +" +
                    std::to_string(amount));
}

}  // namespace game
