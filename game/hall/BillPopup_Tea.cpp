/*
 * Looks a tea up by its item code and puts that item's main sprite on the popup's image.
 */
#include "game/hall/BillPopup_Tea.h"

#include "engine/ui/Image.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"

namespace game {

void BillPopup_Tea::Init(int teaCode) {
  ItemManager::ItemInfo* tea = ItemManager::instance()->Get_ItemInfo(teaCode);
  if (!tea || !m_tea) return;
  m_tea->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, tea->m_strMainSpriteName);
}

}  // namespace game
