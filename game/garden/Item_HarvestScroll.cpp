#include "game/garden/Item_HarvestScroll.h"

#include "engine/ui/Text.h"
#include "game/store/StoreManager.h"

namespace game {

bool Item_HarvestScroll::Initialize(int itemCode, SelectScroll* scroll) {
  bool ok = Item_UI::Initialize(itemCode, scroll);
  m_canSelect = m_itemInfo && m_itemInfo->m_iItemCount > 0;
  return ok;
}

void Item_HarvestScroll::Refresh() {
  Item_UI::Refresh();
  if (!m_itemInfo) return;
  m_canSelect = m_itemInfo->m_iItemCount > 0;
  if (m_textCount) m_textCount->text = std::to_string(m_itemInfo->m_iItemCount);
}

void Item_HarvestScroll::OnClick_Add() {
  if (!m_itemInfo) return;
  StoreManager* store = StoreManager::instance();
  ItemManager::SHOP_TYPE type = ItemManager::SHOP_TYPE::material;
  if (m_itemInfo->m_strShopType) {
    for (const std::string& name : *m_itemInfo->m_strShopType) {
      if (name == "special") continue;
      for (int t = 0; t < static_cast<int>(ItemManager::SHOP_TYPE::end); ++t) {
        if (ItemManager::Name(static_cast<ItemManager::SHOP_TYPE>(t)) == name) type = static_cast<ItemManager::SHOP_TYPE>(t);
      }
      break;
    }
  }
  store->Open_Shop(type);
  store->ChangeSubCategory(m_itemInfo->m_strCategory, m_itemInfo->m_strSubCategory);
}

}  // namespace game
