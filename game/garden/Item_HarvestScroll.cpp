/*
 * Draws one picker cell from its item's held count and, on request, opens the shops that sell it.
 * Refresh sets m_canSelect, which the picker reads through CanSelect to choose between using the
 * item and OnClick_Add, so a change in the held count counts only after another Refresh.
 */
#include "game/garden/Item_HarvestScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/garden/UI_Harvest.h"
#include "game/store/StoreManager.h"
#include "game/widgets/GetToastEffect.h"

namespace game {

void Item_HarvestScroll::RemapReferences(const engine::CloneMap& map) {
  Item_UI::RemapReferences(map);
  m_addIcon = map.Map(m_addIcon.get());
  m_moneyEffect = map.Map(m_moneyEffect.get());
}

void Item_HarvestScroll::Instantiate_Toast(const std::string& type, int amount) {
  UI_Harvest* screen = UIManager::instance()->UI_HARVEST();
  // Without a harvest screen the label hangs under the cell itself.
  engine::GameObject* parent = screen ? screen->gameObject() : gameObject();
  engine::Vector3 at = transform()->position();
  at.y += 50.0f;
  GetToastEffect::Instantiate_At(m_moneyEffect.get(), parent, at)->Init_Toast(type, amount);
}

bool Item_HarvestScroll::Initialize(int itemCode, SelectScroll* scroll) {
  Item_UI::Initialize(itemCode, scroll);
  return true;
}

void Item_HarvestScroll::Refresh() {
  Item_UI::Refresh();
  if (!m_itemInfo) return;
  const ItemManager::ItemInfo& info = *m_itemInfo;
  const int held = info.m_iItemCount;
  const std::string& sub = info.m_strSubCategory;
  const bool planting = sub == "dirt" || sub == "seed" || sub == "pot";
  m_canSelect = held >= 1;
  if (m_addIcon) m_addIcon->SetActive(planting && held < 1);
  if (m_sprite) {
    engine::Color colour = m_sprite->color;
    colour.a = held >= 1 ? 1.0f : 0.5f;
    m_sprite->color = colour;
  }
  if (m_textCount) {
    // A planting item with a negative m_iItemMaxCount never shows a number: with -1 and 3 held,
    // the cell is pickable and opaque but bare. Other items show their count from 1 upwards.
    const bool shown = held >= 1 && (!planting || info.m_iItemMaxCount >= 0);
    m_textCount->gameObject()->SetActive(shown);
    if (shown) m_textCount->text = std::to_string(held);
  }
}

void Item_HarvestScroll::OnClick_Add() {
  if (!m_itemInfo || !m_itemInfo->m_strShopType) return;
  StoreManager* store = StoreManager::instance();
  for (const std::string& name : *m_itemInfo->m_strShopType) {
    if (name == "special") continue;
    for (int t = 0; t < static_cast<int>(ItemManager::SHOP_TYPE::end); ++t) {
      const auto type = static_cast<ItemManager::SHOP_TYPE>(t);
      // Shop types are matched by name against the enum's values; a name that matches none opens
      // nothing.
      if (ItemManager::Name(type) != name) continue;
      store->Open_Shop(type);
      store->ChangeCategory(m_itemInfo->m_strCategory);
      store->ChangeSubCategory(m_itemInfo->m_strCategory, m_itemInfo->m_strSubCategory);
    }
  }
}

}  // namespace game
