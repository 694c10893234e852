/*
 * Answers core's shop row lookups by forwarding the item code to the StoreManager singleton and
 * returning its pointer unchanged.
 */
#include "game/store/CoreShopCatalogue.h"

#include "game/store/StoreManager.h"

namespace game {

const MateriorShopData* CoreShopCatalogue::MaterialRow(int itemCode) {
  return StoreManager::instance()->Get_MateriorShopData(itemCode);
}

const InteriorShopData* CoreShopCatalogue::InteriorRow(int itemCode) {
  return StoreManager::instance()->Get_InteriorShopData(itemCode);
}

}  // namespace game
