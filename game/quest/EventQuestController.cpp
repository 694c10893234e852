#include "game/quest/EventQuestController.h"

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"

namespace game {

void EventQuestController::SetCondition_CurrentEventQuest(const std::string& need, int amount) {
  engine::Recorder::Record("EventQuestController", "SetCondition_CurrentEventQuest",
                           engine::Recorder::Join({need, std::to_string(amount)}));
  engine::Log::Info("EventQuest: " + need + " +" + std::to_string(amount));
}

void EventQuestController::SetCondition_CurrentEventQuest_Item(const std::string& need, int itemCode, int amount) {
  engine::Recorder::Record("EventQuestController", "SetCondition_CurrentEventQuest_Item",
                           engine::Recorder::Join({need, std::to_string(itemCode), std::to_string(amount)}));
  engine::Log::Info("EventQuest: " + need + " item " + std::to_string(itemCode) + " +" + std::to_string(amount));
}

}  // namespace game
