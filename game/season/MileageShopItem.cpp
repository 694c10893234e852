/*
 * Binds one lineup key to the widgets of a slot and carries a tap through to a purchase. Init
 * copies the table row into m_data, so the tap, the popup and the purchase all work on that copy.
 * OnClick opens a confirmation whose callback is Buy; Buy repeats the checks and then hands key
 * and row to MileageShopManager, which grants the goods, takes the price and redraws. Sold-out
 * state and currency count are asked of the manager at each check and not stored here.
 */
#include "game/season/MileageShopItem.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/popup/PopupManager.h"
#include "game/quest/EventQuestController.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopManager.h"
#include "game/widgets/Item_UI.h"

namespace game {

void MileageShopItem::Init(const std::string& key) {
  MileageShopManager* shop = MileageShopManager::instance();
  m_slotKey = key;
  const MileageItemData* row = shop->Get_Data(key);
  // With no row, m_data keeps what it held before, so m_hasData is what stops OnClick and Buy from
  // using old goods.
  m_hasData = row != nullptr;
  if (row) {
    m_data = *row;
    if (m_item) m_item->Initialize(row->m_itemCode);
    const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(row->m_itemCode);
    // Dollar amounts go through Money without their sign, so -500 shows as Money(500); other goods
    // show the plain number.
    if (m_count) {
      m_count->text = item && item->m_strVariableName == "Dollar" ? TextFormat::Money(std::abs(row->m_itemCount))
                                                                   : std::to_string(row->m_itemCount);
    }
    if (m_priceCount) m_priceCount->text = std::to_string(row->m_priceCount);
    if (m_currencyImage && shop->Mileage()) {
      m_currencyImage->sprite = ResourceManager::instance()->Get_Sprite(
          ResourceManager::ATLAS::Icon, "icon_" + TextUtil::ToLower(shop->Mileage()->m_strVariableName));
    }
  }
  if (m_selectObject) m_selectObject->SetActive(false);
  // Runs for a missing row too, so a reused slot does not keep the cover of its former key.
  Set_SoldOut(key);
}

void MileageShopItem::Set_SoldOut(const std::string& key) {
  if (m_soldOut) m_soldOut->SetActive(Is_SoldOut(key));
}

bool MileageShopItem::Is_SoldOut(const std::string& key) const { return MileageShopManager::instance()->Is_SoldOut(key); }

bool MileageShopItem::Can_Buy(int price) const { return MileageShopManager::instance()->MileageCount() >= price; }

void MileageShopItem::OnClick() {
  // A slot whose goods left the table shows nothing to buy.
  if (!m_hasData || Is_SoldOut(m_slotKey)) return;
  const ItemManager::ItemInfo* currency = MileageShopManager::instance()->Mileage();
  PopupManager::instance()->Initiate_SimplePopup(ItemManager::instance()->Get_ItemInfo(m_data.m_itemCode), "simplepopup140",
                                                 nullptr, [this] { Buy(); }, ResourceManager::ATLAS::Icon,
                                                 currency ? currency->m_strVariableName : std::string(), m_data.m_priceCount);
}

void MileageShopItem::Buy() {
  if (!m_hasData) {
    engine::Log::Info("구매 실패 !!!!!!!!");
    return;
  }
  // Sold out meanwhile (a second confirmation): never charged twice.
  if (Is_SoldOut(m_slotKey)) return;
  // The currency may have changed while the popup was open. A count equal to the price is enough:
  // 30 buys goods priced 30.
  if (!Can_Buy(m_data.m_priceCount)) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0121");
    return;
  }
  // The quest advances after the checks have passed, so a refused purchase does not count.
  QuestManager::instance()->EventQuestController().SetCondition_CurrentEventQuest("BuyMileage", 1);
  PopupManager::instance()->OnClick_RightBox();
  MileageShopManager::instance()->Buy_Item(m_slotKey, m_data);
}

}  // namespace game
