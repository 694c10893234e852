/*
 * Switches a pattern entry between two looks by the held count, and turns a tap on the add icon
 * into shop calls. OpenShops is static and takes the item, so the thread entry uses it too.
 */
#include "game/doll/Item_UI_Paper.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/store/StoreManager.h"

namespace game {

void Item_UI_Paper::RemapReferences(const engine::CloneMap& map) {
  Item_UI::RemapReferences(map);
  m_addIcon = map.Map(m_addIcon.get());
}

bool Item_UI_Paper::Initialize(int itemCode, SelectScroll* scroll) {
  Item_UI::Initialize(itemCode, scroll);
  const int count = m_itemInfo ? m_itemInfo->m_iItemCount : 0;
  m_canSelect = count >= 1;
  if (m_addIcon) m_addIcon->SetActive(!m_canSelect);
  if (m_textCount) {
    m_textCount->gameObject()->SetActive(m_canSelect);
    if (m_canSelect) m_textCount->text = std::to_string(count);
  }
  // Only the alpha drops to half, so the images keep their colour; either image may be absent.
  if (!m_canSelect) {
    for (engine::Image* image : {m_sprite.get(), m_spriteIcon.get()}) {
      if (image) image->color.a = 0.5f;
    }
  }
  return true;
}

void Item_UI_Paper::OnClick_Add() { OpenShops(m_itemInfo); }

void Item_UI_Paper::OpenShops(const ItemManager::ItemInfo* item) {
  engine::Log::Info("Click");
  if (!item || !item->m_strShopType) return;
  StoreManager* store = StoreManager::instance();
  // Each remaining shop gets all three calls before the next one's turn, with the category chosen
  // ahead of its subcategory.
  for (const std::string& shop : *item->m_strShopType) {
    if (shop == "special") continue;
    store->Open_Shop(shop);
    store->ChangeCategory(item->m_strCategory);
    store->ChangeSubCategory(item->m_strCategory, item->m_strSubCategory);
  }
}

}  // namespace game
