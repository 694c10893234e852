/*
 * Fills a save record from a placed item, with its hall stored by name, and supplies the first
 * hall's name from the same InteriorManager function.
 */
#include "game/interior/CoreInteriorRecords.h"

#include "game/core/SaveInteriorInfo.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/Item_Interior.h"

namespace game {

std::string CoreInteriorRecords::FirstHallName() { return InteriorManager::Name(InteriorManager::Parent::Hall_First); }

// Writes these five fields and leaves the rest of info as it came.
void CoreInteriorRecords::Describe(const Item_Interior& item, SaveInteriorInfo& info) {
  const engine::Vector3 at = item.POSITION();
  info.m_iItemCode = item.ITEM_CODE();
  info.m_strParent = InteriorManager::Name(item.m_eParent);
  info.m_fPosX = at.x;
  info.m_fPosY = at.y;
  info.m_isFixed = item.m_isLock;
}

}  // namespace game
