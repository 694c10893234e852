#include "game/interior/InteriorManager.h"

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

}  // namespace game
