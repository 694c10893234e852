/*
 * Offers the running event's pack: Init sets the picture and visibility, OnClick opens a
 * confirmation popup, and Buy starts the purchase from its callback. Both entry points call
 * Set_Name first, since m_name is the key for the catalogue lookup and the purchase.
 */
#include "game/season/MileageShopChat.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/season/MileageShopManager.h"

namespace game {

void MileageShopChat::Set_Name() {
  using Type = MileageShopManager::MileageShop_Type;
  // There is no default case, so a type not listed leaves m_name as it was, at first
  // "pack_luckybag".
  switch (MileageShopManager::instance()->Get_MileageShopType()) {
    case Type::HALLOWEEN: m_name = "pack_halloween01"; break;
    case Type::NEWYEAR: m_name = "pack_luckybag"; break;
    case Type::CHRISTMAS: m_name = "pack_candycane"; break;
    case Type::SUMMER: m_name = "pack_summer"; break;
  }
}

void MileageShopChat::Init() {
  Set_Name();
  m_itemName = m_name;
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(m_itemName);
  if (m_packImage && item)
    m_packImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_SpecialShop, item->m_strMainSpriteName);
  // A build without the event's pack offers no bubble.
  gameObject()->SetActive(item != nullptr);
}

void MileageShopChat::OnClick() {
  Set_Name();
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(m_name);
  if (!item) return;
  // The callback captures this and reads m_name only when it runs, so the component must still
  // exist when the popup calls it.
  PopupManager::instance()->Initiate_SimplePopup(item, "simplepopup85", nullptr, [this] { Buy(); }, "cash",
                                                 std::vector<std::string>{"", ""}, ResourceManager::ATLAS::Icon);
}

void MileageShopChat::Buy() { PurchaseManager::instance()->BuyProductID(m_name); }

}  // namespace game
