/*
 * Binds an item code to a slot through Initialize and then has the ButtonStoreItem on the same
 * object draw it, in the shop, bag or interior package form.
 */
#include "game/store/Item_Store.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/interior/InteriorManager.h"
#include "game/store/ButtonStoreItem.h"

namespace game {

void Item_Store::SetItemInfo(int itemCode, ItemManager::SHOP_TYPE type) {
  if (!Initialize(itemCode)) return;
  m_type = type;
  if (auto* button = GetComponent<ButtonStoreItem>()) button->Initiate(this, type);
}

void Item_Store::SetItemInfo_Inven(int itemCode) {
  if (!Initialize(itemCode)) return;
  if (auto* button = GetComponent<ButtonStoreItem>()) button->Initiate(this);
}

void Item_Store::SetItemInfo_InteriorSet(int itemCode, int needCount) {
  // Set before Initialize, so here the type becomes interior even when the code is unknown.
  m_type = ItemManager::SHOP_TYPE::interior;
  if (!Initialize(itemCode)) return;
  auto* button = GetComponent<ButtonStoreItem>();
  if (!button) return;
  button->Initiate(this, m_type);
  const int placed = InteriorManager::instance()->Get_InteriorCount(itemCode);
  // Owning 5 with 3 placed leaves 2; against a need of 4 the slot is greyed. The floor of 0 covers
  // more placed than owned.
  const int available = std::max(0, m_itemInfo->m_iItemCount - placed);
  button->Set_CountText(available, needCount);
  if (available < needCount) button->GreyTint_forInteriorSet();
  gameObject()->SetActive(true);
}

}  // namespace game
