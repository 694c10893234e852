#include "game/interior/InteriorManager.h"

#include "engine/core/Recorder.h"
#include "game/core/ItemManager.h"

namespace game {

std::string InteriorManager::Name(Parent parent) {
  switch (parent) {
    case Parent::Hall_First: return "Hall_First";
    case Parent::Hall_Second: return "Hall_Second";
  }
  return std::to_string(static_cast<int>(parent));
}

void InteriorManager::Change_InteriorDeco(InteriorType type, int itemCode) {
  if (type == InteriorType::Wall) m_iCurrentWall = itemCode;
  else if (type == InteriorType::Table) m_iCurrentTable = itemCode;
  else if (type == InteriorType::Coaster) m_iCurrentCoaster = itemCode;
}

void InteriorManager::Refresh(bool all) { engine::Recorder::Record("InteriorManager", "Refresh", engine::Recorder::Flag(all)); }

// filled in by the legacy quest checker work
int InteriorManager::Get_InteriorCount(int itemCode) const {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  return info ? info->m_iItemCount : 0;
}

// filled in by the store item button work
void InteriorManager::Create_Interior(int itemCode, engine::Vector3 position, bool isSaving, bool isLock) {
  (void)position;
  engine::Recorder::Record("InteriorManager", "Create_Interior",
                           engine::Recorder::Join({std::to_string(itemCode), isSaving ? "saved" : "unsaved",
                                                   isLock ? "locked" : "unlocked"}));
}

}  // namespace game
