#include "game/season/SeasonPassManager.h"

#include "game/core/ItemManager.h"

namespace game {

void SeasonPassManager::Get_Star_forPopup(int count) {
  if (m_currentSeasonCode.empty()) return;
  ItemManager::instance()->Add_Item(ItemManager::instance()->Get_ItemInfo(std::string("Starpowder")), count);
}

}  // namespace game
