/*
 * Binds one accessory row to a slot and takes a tap through confirmation to purchase. Unlike the
 * event slot, it asks the MileageShop_DollAccShop it was given, not a singleton, for the sold-out
 * state and the tag count. Init must run first: it stores the row and the shop that OnClick and
 * Buy depend on.
 */
#include "game/season/MileageShopItem_DollAcc.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/popup/PopupManager.h"
#include "game/season/MileageShop_DollAccShop.h"
#include "game/widgets/Item_UI.h"

namespace game {

void MileageShopItem_DollAcc::Init(MileageShop_DollAccShop* shop, const MileageItemData_DollAcc& row) {
  m_data = row;
  m_hasData = true;
  // The first shop stays; a later Init replaces the row but not the shop.
  if (!m_dollAccShop) m_dollAccShop = shop;
  m_slotKey = row.m_slot;
  if (m_item) m_item->Initialize(row.m_itemCode);
  // One of each accessory per purchase.
  if (m_count) m_count->text = std::to_string(1);
  if (m_priceCount) m_priceCount->text = std::to_string(row.m_priceCount);
  gameObject()->SetActive(true);
  if (m_selectObject) m_selectObject->SetActive(false);
  Set_SoldOut();
}

void MileageShopItem_DollAcc::Set_SoldOut() {
  if (m_soldOut) m_soldOut->SetActive(Is_SoldOut());
}

// Without a shop nothing counts as sold out; Buy has its own check for that case.
bool MileageShopItem_DollAcc::Is_SoldOut() const { return m_dollAccShop && !m_dollAccShop->Can_Buy(m_data); }

bool MileageShopItem_DollAcc::Can_Buy(int price) const {
  // A missing shop or currency item means the price cannot be paid, whatever it is.
  const ItemManager::ItemInfo* tags = m_dollAccShop ? m_dollAccShop->Mileage() : nullptr;
  return tags && tags->m_iItemCount >= price;
}

void MileageShopItem_DollAcc::OnClick() {
  if (!m_hasData || Is_SoldOut()) return;
  // The popup can outlive the slot, so the callback holds a Ref and does nothing once the slot is
  // gone.
  engine::Ref<MileageShopItem_DollAcc> self(this);
  PopupManager::instance()->Initiate_SimplePopup(ItemManager::instance()->Get_ItemInfo(m_data.m_itemCode), "simplepopup140",
                                                 nullptr, [self] { if (self) self->Buy(); }, ResourceManager::ATLAS::Icon,
                                                 MileageShop_DollAccShop::kCurrency, m_data.m_priceCount);
}

void MileageShopItem_DollAcc::Buy() {
  if (!m_hasData || !m_dollAccShop) {
    engine::Log::Info("구매 실패 !!!!!!!!");
    return;
  }
  // Bought meanwhile (a second confirmation): never charged twice.
  if (Is_SoldOut()) return;
  if (!Can_Buy(m_data.m_priceCount)) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0121");
    return;
  }
  // Reached after both checks; the shop itself does the buying from the stored row.
  PopupManager::instance()->OnClick_RightBox();
  m_dollAccShop->BuyItem(m_data);
}

}  // namespace game
