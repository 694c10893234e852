#include "game/story/Item_Story.h"

#include "engine/ui/Image.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"

namespace game {

void Item_Story::Clear_Images() {
  if (m_sprite) m_sprite->sprite = {};
}

void Item_Story::Init(const std::string& name) {
  Clear_Images();
  if (!m_sprite) return;
  ResourceManager* resources = ResourceManager::instance();
  using A = ResourceManager::ATLAS;
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
  if (!info) {
    m_sprite->sprite = resources->Get_Sprite(A::Story, name);
  } else if (info->m_strVariableName == "Dollar" || info->m_strVariableName == "Heart") {
    m_sprite->sprite = resources->Get_Sprite(A::Item_SpecialShop, info->m_strVariableName == "Dollar" ? "item_dollar1" : "item_heart1");
  } else if (info->m_strCategory == "Tea") {
    m_sprite->sprite = resources->Get_Sprite(A::Item_Kitchen, info->m_strMainSpriteName);
  } else {
    m_sprite->sprite = resources->Get_Sprite(A::Item_Dummy, info->m_strMainSpriteName);
  }
}

}  // namespace game
