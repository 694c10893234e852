/*
 * Hides the whole object when the code is zero or negative or yields no item info; otherwise shows
 * it and fills the picture and count, skipping unset widgets.
 */
#include "game/kitchen/UI_Roasting_Info.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"

namespace game {

void UI_Roasting_Info::Set_DisplayCount(int itemCode, int done, int count) {
  ItemManager::ItemInfo* info = itemCode > 0 ? ItemManager::instance()->Get_ItemInfo(itemCode) : nullptr;
  gameObject()->SetActive(info != nullptr);
  if (!info) return;
  if (m_icon) {
    // A spine name "abc" gives the sprite "abc_icon"; an item without one uses its main sprite
    // name.
    const std::string name = info->m_strSpineName.empty() ? info->m_strMainSpriteName : info->m_strSpineName + "_icon";
    m_icon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, name);
  }
  if (m_countText) m_countText->text = std::to_string(done) + "/" + std::to_string(count);
}

}  // namespace game
