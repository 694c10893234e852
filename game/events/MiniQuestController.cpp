#include "game/events/MiniQuestController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"

namespace game {

bool MiniQuestController::Enable_Popup() const { return m_popup && m_popup->activeSelf(); }

void MiniQuestController::Check_Quest(const std::string& itemName, int count) {
  engine::Recorder::Record("MiniQuestController", "Check_Quest", engine::Recorder::Join({itemName, std::to_string(count)}));
}

void MiniQuestController::Sell_ThemeTea(engine::Transform* /*at*/, const std::string& itemName, int count) {
  engine::Recorder::Record("MiniQuestController", "Sell_ThemeTea", engine::Recorder::Join({itemName, std::to_string(count)}));
}

}  // namespace game
