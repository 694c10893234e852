#include "game/quest/EventQuestController.h"

#include "engine/core/Log.h"

namespace game {

void EventQuestController::SetCondition_CurrentEventQuest(const std::string& need, int amount) {
  SetCondition_CurrentEventQuest_Item(need, 0, amount);
}

void EventQuestController::SetCondition_CurrentEventQuest_Item(const std::string& need, int itemCode, int amount) {
  m_reports.push_back({need, itemCode, amount});
  engine::Log::Info("EventQuest: " + need + " item " + std::to_string(itemCode) + " +" + std::to_string(amount));
}

}  // namespace game
