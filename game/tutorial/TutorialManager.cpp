#include "game/tutorial/TutorialManager.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/SaveManager.h"
#include "game/hall/AreaManager.h"
#include "game/quest/QuestManager.h"

namespace game {

namespace {
void Hook(std::string_view call, std::string_view detail = {}) { engine::Recorder::Record("TutorialManager", call, detail); }
}  // namespace

// No tutorial can be played yet, so one asked to start is recorded and over at once: holding the
// strip still or keeping the tutorial flag up would leave a new player stuck in the first hall.
bool TutorialManager::Start_Tutorial(STATE state, bool /*isSpinArea*/, bool immediate) {
  if (m_isTuto && !immediate) return false;
  Hook("Start_Tutorial", std::to_string(static_cast<int>(state)));
  m_playedStates.insert(state);
  engine::Log::Info("TutorialManager: start " + std::to_string(static_cast<int>(state)) + " (nothing to play yet)");
  if (state == STATE::start) {
    // What the end of the first tutorial does: the strip is free and the tutorial counts as played.
    AreaManager::instance()->MOVEABLE(true);
    SaveManager::instance()->Save_GeneralFlag("Tuto", true);
  }
  return true;
}

bool TutorialManager::Check_TutoCondition_withData(STATE state) const {
  if (state == STATE::plant) return !QuestManager::instance()->CanUseHere(QuestManager::OPEN::HARVEST);
  return false;
}

void TutorialManager::Check_Condition(TUTO_CONDITION condition, int amount, bool startNow) {
  Hook("Check_Condition", engine::Recorder::Join({std::to_string(static_cast<int>(condition)), std::to_string(amount),
                                                   engine::Recorder::Flag(startNow)}));
  engine::Log::Info("TutorialManager: condition " + std::to_string(static_cast<int>(condition)) + " +" +
                    std::to_string(amount));
}

void TutorialManager::After_Wash() { Hook("After_Wash"); }
// filled in by the special shop work
void TutorialManager::Destroy_Objects(STATE state) { Hook("Destroy_Objects", std::to_string(static_cast<int>(state))); }
void TutorialManager::Take_Dirty_toKitchen() { Hook("Take_Dirty_toKitchen"); }
void TutorialManager::GoBack_Hall() { Hook("GoBack_Hall"); }

bool TutorialManager::OnClick_Sign() {
  Hook("OnClick_Sign");
  return m_isSignStep;
}
void TutorialManager::OnClick_Sign_Play() { Hook("OnClick_Sign_Play"); }
void TutorialManager::OnClick_Sign_Fast() { Hook("OnClick_Sign_Fast"); }
void TutorialManager::OnClick_Sign_Fast2() { Hook("OnClick_Sign_Fast2"); }
void TutorialManager::After_Sign() { Hook("After_Sign"); }
void TutorialManager::OnClick_Plus() { Hook("OnClick_Plus"); }
void TutorialManager::OnClick_Buff() { Hook("OnClick_Buff"); }
void TutorialManager::OnClick_TimeBuff() { Hook("OnClick_TimeBuff"); }
void TutorialManager::OnClick_Suppliment() { Hook("OnClick_Suppliment"); }
void TutorialManager::Clear_Plant() { Hook("Clear_Plant"); }
// filled in by the tutorial work
void TutorialManager::OnClick_Buy() { Hook("OnClick_Buy"); }

// filled in by the tutorial work
void TutorialManager::OnClick_Menu() { Hook("OnClick_Menu"); }
void TutorialManager::OnClick_Shop() { Hook("OnClick_Shop"); }

}  // namespace game
