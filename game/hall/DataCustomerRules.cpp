/*
 * Forwards the data tables' questions to CustomerEnterController and StoryManager and keeps no
 * state. CanView finds a customer only once the entry table has been loaded, for instance through
 * LoadEntryRules.
 */
#include "game/hall/DataCustomerRules.h"

#include "game/hall/CustomerEnterController.h"
#include "game/story/StoryManager.h"

namespace game {

bool DataCustomerRules::LoadEntryRules() { return CustomerEnterController::GetEnterDataFromJson(); }

bool DataCustomerRules::CanView(const std::string& customer) { return CustomerEnterController::Check_CanView(customer); }

bool DataCustomerRules::ChapterOpen(const std::string& customer, const std::string& chapter) {
  return StoryManager::instance()->IsOpen(customer, chapter);
}

}  // namespace game
