#include "game/tutorial/TutorialManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/SaveManager.h"
#include "game/hall/AreaManager.h"
#include "game/quest/QuestManager.h"

namespace game {

// No tutorial can be played yet, so one asked to start is recorded and over at once: holding the
// strip still or keeping the tutorial flag up would leave a new player stuck in the first hall.
bool TutorialManager::Start_Tutorial(STATE state, bool /*isSpinArea*/, bool immediate) {
  if (m_isTuto && !immediate) return false;
  m_startedStates.push_back(state);
  m_playedStates.insert(state);
  engine::Log::Info("TutorialManager: start " + std::to_string(static_cast<int>(state)) + " (nothing to play yet)");
  if (state == STATE::start) {
    // What the end of the first tutorial does: the strip is free and the tutorial counts as played.
    AreaManager::instance()->MOVEABLE(true);
    SaveManager::instance()->Save_GeneralInfo("Tuto", "True");
  }
  return true;
}

bool TutorialManager::Check_TutoCondition_withData(STATE state) const {
  if (state == STATE::plant) return !QuestManager::instance()->CanUseHere(QuestManager::OPEN::HARVEST);
  return false;
}

void TutorialManager::Check_Condition(TUTO_CONDITION condition, int amount, bool startNow) {
  m_conditions.push_back({condition, amount, startNow});
  engine::Log::Info("TutorialManager: condition " + std::to_string(static_cast<int>(condition)) + " +" +
                    std::to_string(amount));
}

}  // namespace game
