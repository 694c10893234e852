#include "game/store/StoreManager.h"

#include "engine/core/GameObject.h"

namespace game {

bool StoreManager::IsTurnOff_All() const { return !m_shopUI || !m_shopUI->activeSelf(); }

std::optional<std::string> StoreManager::Get_MateriorShopNote(int itemCode) const {
  auto it = m_materiorShopNotes.find(itemCode);
  if (it == m_materiorShopNotes.end()) return std::nullopt;
  return it->second;
}

}  // namespace game
