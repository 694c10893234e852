/*
 * Shows a shop item as a clickable picture and sells it. Layout builds the object, Init picks the
 * item and its sprite, OnClick reads the price row and opens a confirming popup, and the popup's
 * callback runs Buy_CurrencyItem. The item and price kept in the members link these steps, so Init
 * has to come before a click can do anything.
 */
#include "game/store/Banner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/data/CurrencyShopData.h"
#include "game/data/TableReader.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/CurrencyItemPurchase.h"
#include "game/store/StoreManager.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

Banner* Banner::Layout(GameObject* parent, engine::Vector2 size) {
  GameObject* go = UiBuilder::CreateRect(parent, "Banner", size)->gameObject();
  auto* slot = go->AddComponent<Banner>();
  slot->m_bannerImage = UiBuilder::CreateImage(go, "BannerImage", engine::SpritePtr{}, size);
  auto* button = slot->m_bannerImage->gameObject()->AddComponent<engine::Button>();
  // The listener tests this Ref before using it, so a click that outlives the banner does nothing.
  engine::Ref<Banner> self(slot);
  button->onClick.AddListener([self] { if (self) self->OnClick(); });
  return slot;
}

void Banner::Init(int itemCode) {
  StoreManager* store = StoreManager::instance();
  // m_itemCode and m_info may refer to the converted item, while the picture's name below comes
  // from the item passed in.
  m_itemCode = store->Is_IOS_Package() ? store->Convert_IOS(itemCode) : itemCode;
  m_info = ItemManager::instance()->Get_ItemInfo(m_itemCode);
  ItemManager::ItemInfo* base = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!base || !m_bannerImage) return;
  const bool variant = m_info && TextUtil::Contains(m_info->m_strVariableName, "_IOS");
  // A base sprite name "pack" gives "banner_pack", or "banner_pack_IOS" when the converted item's
  // variable name contains "_IOS".
  m_bannerImage->sprite = ResourceManager::instance()->Get_Sprite(
      ResourceManager::ATLAS::Banner, "banner_" + base->m_strMainSpriteName + (variant ? "_IOS" : ""), false);
  // The sprite's own size replaces the one given to Layout.
  m_bannerImage->SetNativeSize();
}

void Banner::OnClick() {
  if (!m_info) return;
  const CurrencyShopData* row = StoreManager::instance()->Get_CurrencyShopData(m_info->m_iItemCode);
  if (!row) {
    engine::Log::Warning("Banner: " + m_info->m_strVariableName + " has no currency-shop row");
    return;
  }
  // Kept in members so that the purchase uses the same price the popup was given.
  priceType = row->pricetype;
  price = row->price;
  // The list handed to the popup then has at least one entry, even if that entry is blank.
  if (price.empty()) price.push_back("");
  engine::Ref<Banner> self(this);
  PopupManager::instance()->Initiate_SimplePopup(m_info, "simplepopup35", nullptr, [self] { if (self) self->Buy_CurrencyItem(); },
                                                 priceType, price, ResourceManager::ATLAS::Item_Dummy);
}

void Banner::Buy_CurrencyItem() {
  StoreManager* store = StoreManager::instance();
  ItemManager* items = ItemManager::instance();
  // Runs on each way out below except the one for a missing m_info.
  auto refresh = [store] {
    store->Refresh();
    UIManager::instance()->Refresh();
  };
  // A price type other than "dollar" or "heart" is treated as a platform purchase.
  const bool dollar = priceType == "dollar";
  if (!dollar && priceType != "heart") {
    // Undoes the conversion made in Init, so the product is bought under the base item's variable
    // name.
    const int code = store->Is_IOS_Package() ? store->Revert_IOS(m_itemCode) : m_itemCode;
    if (ItemManager::ItemInfo* product = items->Get_ItemInfo(code)) {
      PurchaseManager::instance()->BuyProductID(product->m_strVariableName);
    } else {
      engine::Log::Warning("Banner: no catalogue item " + std::to_string(code) + " to buy");
    }
    refresh();
    return;
  }
  if (!m_info) return;
  // An item at its cap, or a pack whose goods are, is refused before the money is taken.
  if (!CurrencyItemPurchase::Has_Room(m_info)) {
    PopupManager::instance()->Initiate_ToastPopup(PopupManager::instance()->GetOutputContext("toast_0035"));
    refresh();
    return;
  }
  // A price that cannot be read ends the purchase before the balance is touched.
  const std::optional<int> priced = TableReader::Price(price, "the price of " + m_info->m_strVariableName);
  if (!priced) {
    refresh();
    return;
  }
  const int cost = *priced;
  const int held = dollar ? items->Dollar() : items->Heart();
  // Holding exactly the cost is enough: 100 held at a cost of 100 leaves 0, while 99 is refused
  // with a toast.
  if (held < cost) {
    PopupManager::instance()->Initiate_ToastPopup(PopupManager::instance()->GetOutputContext(dollar ? "toast_0001" : "toast_0002"));
    refresh();
    return;
  }
  if (dollar) items->Dollar(held - cost);
  else items->Heart(held - cost);
  // A product is unpacked into its goods; only an item that is no product is added itself.
  if (!store->Pack_Item(m_info->m_iItemCode)) items->Add_Item(m_info, 1);
  // The cost is passed negated, so the main screen's toast gets -100 for a price of 100.
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast(dollar ? "Dollar" : "Heart", -cost);
  PopupManager::instance()->Initiate_ToastPopup(PopupManager::instance()->GetOutputContext("toast_0072"));
  refresh();
}

}  // namespace game
