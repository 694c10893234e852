/*
 * Drives one item cell of the shop lists and the bag: Initiate binds an item and draws it,
 * ItemClick reacts to taps, and the drag handlers place interior items in the hall. A
 * currency-shop tap opens a popup chosen by the item, whose button calls back through Popup_Action
 * into Buy_CurrencyItem. Interior items inside the set popup go through OnClick_MoneyBase_Interior
 * to buy, sell or place. Draw_Price keeps the price and its type, which the popups show later, so
 * a cell has to be bound and drawn before its tap is handled. After a purchase the store and the
 * UI are refreshed, since other cells show the same counts and balances.
 */
#include "game/store/ButtonStoreItem.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/interior/InteriorItemPreview.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/mainscreen/InventoryScroll.h"
#include "game/store/Item_Store.h"
#include "game/store/PopupShopInfo.h"
#include "game/store/ShopScroll.h"
#include "game/store/ButtonStoreItemLayout.h"
#include "game/store/CurrencyItemPurchase.h"
#include "game/store/PackageController.h"
#include "game/store/StorePurchase.h"
#include "game/core/TextFormat.h"
#include "game/popup/PopupNotice.h"
#include "engine/ui/ExecuteEvents.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/Item_Interior.h"
#include "game/interior/InteriorSetPopupUI.h"
#include "game/interior/PopupInteriorShopInfo.h"
#include "game/core/GameSettings.h"
#include "game/core/LanguageManager.h"
#include "game/core/TimeManager.h"
#include "game/online/MoPubManager.h"
#include "game/online/ServerManager.h"
#include "game/online/AchieveController.h"
#include "game/quest/QuestManager.h"
#include "game/season/ReproductManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/data/TableReader.h"
#include "engine/app/Application.h"
#include "engine/core/Recorder.h"
#include "game/store/StoreItemRules.h"
#include "game/store/StoreManager.h"
#include "game/widgets/Item_UI.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {

using engine::GameObject;
using engine::UiBuilder;
using Icon = StoreItemRules::Icon;

// Accepts none, because a cell's look may lack some of the optional parts.
void Show(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

std::string Text_Of(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Hands a drag the button does not use to the list it lies in.
template <class Handler>
void Forward_Drag(engine::Component* from, engine::PointerEventData& eventData,
                  void (Handler::*handle)(engine::PointerEventData&)) {
  // The search starts at the parent: the button has these drag handlers itself and would otherwise
  // be handed its own event again.
  engine::Transform* parent = from->transform()->parent();
  if (!parent) return;
  engine::ExecuteEvents::ExecuteHierarchy<Handler>(parent->gameObject(), [&](Handler& h) { (h.*handle)(eventData); });
}

}  // namespace

ButtonStoreItem* ButtonStoreItem::Layout(GameObject* parent, const std::string& name, Look look, engine::Vector2 size) {
  return ButtonStoreItemLayout::Build(parent, name, look, size);
}

void ButtonStoreItem::Awake() {
  engine::Button::Awake();
  // Both kinds of tap, bag and shop, enter through this one listener.
  onClick.AddListener([this] { ItemClick(); });
}

void ButtonStoreItem::RemapReferences(const engine::CloneMap& map) {
  // Each reference to a child has to be mapped here; one left out would make a cloned cell draw
  // into the cell it was copied from.
  engine::Button::RemapReferences(map);
  m_itemUI = map.Map(m_itemUI.get());
  m_interiorPreviewImage = map.Map(m_interiorPreviewImage.get());
  m_ribbon = map.Map(m_ribbon.get());
  m_moneyTypeImage = map.Map(m_moneyTypeImage.get());
  m_moneyText = map.Map(m_moneyText.get());
  m_ItemTitle = map.Map(m_ItemTitle.get());
  m_itemInfo = map.Map(m_itemInfo.get());
  m_itemCount = map.Map(m_itemCount.get());
  m_owned = map.Map(m_owned.get());
  m_selectMark = map.Map(m_selectMark.get());
  m_item = map.Map(m_item.get());
  m_soldOut = map.Map(m_soldOut.get());
}

// 0 stands for "no item"; CreateInterior relies on that.
int ButtonStoreItem::ITEM_CODE() const { return m_item ? m_item->ITEM_CODE() : 0; }

ItemManager::ItemInfo* ButtonStoreItem::ITEM_INFO() const { return m_item ? m_item->m_itemInfo : nullptr; }

void ButtonStoreItem::Set_Selected(bool selected) { Show(m_selectMark.get(), selected); }

// The money icon's parent is taken as the whole price block, so hiding it hides icon and text
// together.
GameObject* ButtonStoreItem::PriceBlock() const {
  engine::Transform* parent = m_moneyTypeImage ? m_moneyTypeImage->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

// ---- binding ----

void ButtonStoreItem::Initiate(Item_Store* item, ItemManager::SHOP_TYPE type) {
  // Set first, because ITEM_INFO and ITEM_CODE read through it.
  m_item = item;
  m_type = type;
  // A cell can be bound again to another item, so the old item's mark is cleared before any early
  // return.
  Set_Selected(false);
  ItemManager::ItemInfo* info = ITEM_INFO();
  if (!info) return;
  m_category = info->m_strCategory;
  StoreManager* store = StoreManager::instance();
  if (type == ItemManager::SHOP_TYPE::interior) {
    const InteriorShopData* row = store->Get_InteriorShopData(info->m_iItemCode);
    if (!row) {
      engine::Log::Warning("ButtonStoreItem: " + info->m_strVariableName + " has no interior shop row");
      return;
    }
    // An interior row has a single price, wrapped here into the list form the drawing methods
    // share. Interior cells get no ribbon tint and no sold-out mark.
    Set_InteriorUI(info->m_iItemCode, info->m_strKorName, info->m_strKorInfo, row->pricetype, {row->price},
                   info->m_iItemCount, info->m_iItemMaxCount, "");
    return;
  }
  std::string priceType;
  std::vector<std::string> price;
  std::string tint;
  if (type == ItemManager::SHOP_TYPE::currency) {
    const CurrencyShopData* row = store->Get_CurrencyShopData(info->m_iItemCode);
    if (!row) {
      engine::Log::Warning("ButtonStoreItem: " + info->m_strVariableName + " has no currency shop row");
      return;
    }
    priceType = row->pricetype, price = row->price, tint = row->colortint;
  } else if (type == ItemManager::SHOP_TYPE::material) {
    const MateriorShopData* row = store->Get_MateriorShopData(info->m_iItemCode);
    if (!row) {
      engine::Log::Warning("ButtonStoreItem: " + info->m_strVariableName + " has no material shop row");
      return;
    }
    priceType = row->pricetype, price = row->price, tint = row->colortint;
  } else {
    engine::Log::Warning("ButtonStoreItem: no shop list binds the shop type " + ItemManager::Name(type));
    return;
  }
  // The currency and material lists share the daily-item mark; it depends on the item bound above,
  // not on the row's price.
  Refresh_SoldOut();
  SetItemButtonUI(info->m_iItemCode, info->m_strKorName, info->m_strKorInfo, priceType, price, info->m_iItemCount,
                  info->m_iItemMaxCount, tint);
}

void ButtonStoreItem::Initiate(Item_Store* item) {
  m_item = item;
  ItemManager::ItemInfo* info = ITEM_INFO();
  if (info) {
    // A tea material no shop sells is held by number, as a seed is: its cell shows how many are left.
    const bool counted = info->m_strCategory == "tea_mat" && !StoreManager::instance()->Get_MateriorShopData(info->m_iItemCode);
    // The raised maximum is what makes the count visible: with a maximum of 0 and 7 held, 7 is
    // passed and Draw_Texts shows the count. With none held both are 0 and the count stays hidden.
    SetItemButtonUI_Inven(info->m_iItemCode, info->m_strKorName, info->m_strKorInfo, info->m_iItemCount,
                          counted ? std::max(info->m_iItemMaxCount, info->m_iItemCount) : info->m_iItemMaxCount, "");
    m_category = info->m_strCategory;
  }
  Set_Selected(false);
}

// ---- display ----

void ButtonStoreItem::SetItemButtonUI(int itemCode, const std::string& strItemTitle, const std::string& strItemInfo,
                                      const std::string& priceType, const std::vector<std::string>& price,
                                      int currentCount, int maxCount, const std::string& colorTint) {
  if (m_itemUI) m_itemUI->Initialize_StoreItem(itemCode);
  if (m_ribbon) {
    // The table gives the tint without "#". An empty tint means no ribbon, and one that cannot be
    // parsed is logged and then treated the same way.
    auto tint = colorTint.empty() ? std::nullopt : engine::Color::FromHex("#" + colorTint);
    if (!colorTint.empty() && !tint) engine::Log::Warning("ButtonStoreItem: the tint \"" + colorTint + "\" is no colour");
    m_ribbon->SetActive(tint.has_value());
    if (tint) {
      if (auto* image = m_ribbon->GetComponent<engine::Image>()) image->color = *tint;
    }
    if (m_ItemTitle) {
      // On a ribbon the title turns white with its own text material; without a tint both go back
      // to normal, which matters when the cell was tinted for an earlier item.
      m_ItemTitle->color = tint ? Constant::g_colRealWhite : Constant::g_colMain;
      m_ItemTitle->materialName = ResourceManager::instance()->GetMaterial(tint ? "matTextBlack" : "matTextNormal");
    }
  }
  Draw_Price(ItemManager::instance()->Get_ItemInfo(itemCode), price, priceType, currentCount);
  Draw_Texts(ItemManager::instance()->Get_ItemInfo(itemCode), strItemTitle, strItemInfo, currentCount, maxCount);
}

void ButtonStoreItem::Set_InteriorUI(int itemCode, const std::string& strItemTitle, const std::string& strItemInfo,
                                     const std::string& priceType, const std::vector<std::string>& price,
                                     int currentCount, int maxCount, const std::string& colorTint) {
  (void)colorTint;
  if (m_itemUI) m_itemUI->Set_Interior_UI(itemCode);
  Draw_Price(ItemManager::instance()->Get_ItemInfo(itemCode), price, priceType, currentCount);
  Draw_Texts(ItemManager::instance()->Get_ItemInfo(itemCode), strItemTitle, strItemInfo, currentCount, maxCount);
}

void ButtonStoreItem::SetItemButtonUI_Inven(int itemCode, const std::string& strItemTitle,
                                            const std::string& strItemInfo, int currentCount, int maxCount,
                                            const std::string& colorTint) {
  (void)colorTint;
  if (m_itemUI) m_itemUI->Initialize_StoreItem(itemCode);
  Draw_Texts(ItemManager::instance()->Get_ItemInfo(itemCode), strItemTitle, strItemInfo, currentCount, maxCount);
  if (m_moneyText) {
    // The bag shows no prices, so the whole block around the money text is hidden, not just the
    // number.
    if (engine::Transform* parent = m_moneyText->transform()->parent()) parent->gameObject()->SetActive(false);
  }
}

void ButtonStoreItem::Draw_Price(ItemManager::ItemInfo* info, const std::vector<std::string>& price,
                                 const std::string& priceType, int currentCount) {
  // Kept before the item check: Display_ItemPopup hands both values to the popup, and the buff
  // branch there calculates from m_price.
  m_price = price;
  m_priceType = priceType;
  if (!info) return;
  StoreItemRules::PriceInput in;
  in.prices = price;
  in.priceType = priceType;
  in.owned = currentCount;
  in.variableName = info->m_strVariableName;
  in.currencyShop = m_item && m_item->TYPE() == ItemManager::SHOP_TYPE::currency;
  // Looked up for every cell, whichever list it lies in, because an item of another list may have
  // a currency-shop row too.
  if (const CurrencyShopData* row = StoreManager::instance()->Get_CurrencyShopData(info->m_iItemCode)) {
    const auto& cats = row->categoryoutput;
    in.listedAsCurrency = std::find(cats.begin(), cats.end(), "currency") != cats.end() ||
                          std::find(cats.begin(), cats.end(), "package") != cats.end();
  }
  // The store price is passed as a function, so Price_Block decides whether PurchaseManager is
  // asked at all.
  const StoreItemRules::PriceBlock block = StoreItemRules::Price_Block(
      in, [](const std::string& product) { return PurchaseManager::instance()->Get_Pricing(product); });
  Show(PriceBlock(), block.shown);
  if (m_moneyTypeImage) {
    // A price without a money icon (a store price text) leaves the icon's place empty.
    const bool icon = block.icon == Icon::Money || block.icon == Icon::Cash;
    m_moneyTypeImage->gameObject()->SetActive(icon);
    if (icon)
      m_moneyTypeImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon,
                                                                         block.icon == Icon::Money ? "icon_money" : "icon_cash");
  }
  if (m_moneyText) {
    m_moneyText->text = Text_Of(block.text);
    m_moneyText->color = block.color;
    m_moneyText->alignment = block.centred ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleRight;
  }
  // This has to come last: SetText may replace the price text and hide the icon that were set just
  // above.
  if (block.stockLabel) SetText(info->m_iItemCode, price.empty() ? std::string() : price.front());
}

void ButtonStoreItem::Draw_Texts(ItemManager::ItemInfo* info, const std::string& strItemTitle,
                                 const std::string& strItemInfo, int currentCount, int maxCount) {
  const std::string name = info ? info->m_strVariableName : std::string();
  if (m_itemCount) {
    // A maximum below 1 means the item is not counted on its cell. "item_rewardheart" is left out
    // because its count is the number of free hearts taken, not a stock.
    const bool counted = maxCount >= 1 && name != "item_rewardheart";
    m_itemCount->gameObject()->SetActive(counted);
    if (counted) {
      m_itemCount->text = std::to_string(currentCount);
      // Runs after the plain count, which it replaces with a date for the subscription kit.
      Set_CountText_ForKit(name);
    }
  }
  Set_OwnedCount(currentCount, maxCount);
  if (m_itemInfo) {
    // An empty description clears the old one, while an empty title further down leaves the title
    // as it stands.
    if (strItemInfo.empty()) m_itemInfo->text.clear();
    else if (name == "item_buff") m_itemInfo->text = StoreItemRules::Buff_Info(strItemInfo, currentCount);
    else m_itemInfo->text = strItemInfo;
  }
  if (m_ItemTitle && !strItemTitle.empty()) m_ItemTitle->text = strItemTitle;
}

void ButtonStoreItem::Refresh_SoldOut() {
  if (!m_soldOut) return;
  // Hidden first, so that a cell bound to another item does not keep the old mark.
  m_soldOut->SetActive(false);
  const int code = ITEM_CODE();
  StoreManager* store = StoreManager::instance();
  if (store->Is_DailyItem(code) && !store->Can_BuyDailyItem(code)) m_soldOut->SetActive(true);
}

void ButtonStoreItem::SetText(int itemCode, const std::string& price) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!info) return;
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  const bool onDisplay = kitchen && kitchen->Is_Display_Contain(itemCode);
  auto label = StoreItemRules::Stock_Label(info->m_strCategory, info->m_iItemCount, StoreItemRules::Is_Free(price), onDisplay);
  // Without a stock label the price drawn before stays.
  if (!label) return;
  if (m_moneyText) {
    m_moneyText->text = Text_Of(label->code);
    m_moneyText->color = label->color;
    m_moneyText->alignment = engine::TextAnchor::MiddleCenter;
  }
  // A label is words, not an amount, so the money icon goes and the text is centred.
  if (m_moneyTypeImage) m_moneyTypeImage->gameObject()->SetActive(false);
}

void ButtonStoreItem::Set_CountText_ForKit(const std::string& name) {
  if (!m_itemCount || !Contains(name, "kit_subscription")) return;
  // No saved end time hides the count quietly; a saved one without a readable date hides it as
  // well, but with a warning.
  const std::string end = SaveManager::instance()->Get_GeneralInfo("kit_subscription");
  const std::string date = StoreItemRules::Kit_Date(end);
  if (date.empty() && !end.empty()) engine::Log::Warning("ButtonStoreItem: the kit's end time \"" + end + "\" holds no date");
  m_itemCount->gameObject()->SetActive(!date.empty());
  m_itemCount->text = date;
}

void ButtonStoreItem::Set_OwnedCount(int currentCount, int maxCount) {
  if (!m_owned) return;
  // The same limit as in Draw_Texts, without its exception for "item_rewardheart".
  m_owned->gameObject()->SetActive(maxCount >= 1);
  if (maxCount >= 1) m_owned->text = Text_Of("system_0061") + " " + std::to_string(currentCount);
}

void ButtonStoreItem::Set_CountText(int count, int needCount) {
  // For 2 held of 5 needed the cell reads "2/5".
  Set_Text(std::to_string(count) + "/" + std::to_string(needCount));
}

void ButtonStoreItem::Set_Text(const std::string& text) {
  if (!m_itemCount) return;
  m_itemCount->gameObject()->SetActive(true);
  m_itemCount->text = text;
}

void ButtonStoreItem::GreyTint_forInteriorSet() {
  if (m_itemUI && m_itemUI->m_sprite) m_itemUI->m_sprite->color = Constant::g_colGrey;
}

void ButtonStoreItem::TurnOff_NewBadge() {
  if (auto* badge = gameObject()->GetComponentInChildren<NewIcon>(true)) badge->IsActive(false);
}

// ---- taps ----

void ButtonStoreItem::ItemClick() {
  // The place in the hierarchy decides at the time of the tap, so one kind of cell serves both the
  // bag and the shop.
  if (GetComponentInParent<InventoryScroll>(true)) ItemClick_Inven();
  else ItemClick_Store();
}

void ButtonStoreItem::ItemClick_Inven() {
  TurnOff_NewBadge();
  const int code = ITEM_CODE();
  auto* bag = GetComponentInParent<InventoryScroll>(true);
  if (bag) {
    // The bag's popup is the info panel shown among the bag's children.
    if (auto* popup = bag->gameObject()->GetComponentInChildren<PopupShopInfo>(false)) popup->DisplayInfo_Inven(code);
    // Clears the marks of the list's cells; this cell's own mark is set at the end, after it, or
    // it would be lost.
    bag->Item_UnselectedMode();
    bag->TurnOff_New(code);
  }
  UIManager::instance()->Remove_GetStoreItemList(code);
  Set_Selected(true);
}

void ButtonStoreItem::ItemClick_Store() {
  TurnOff_NewBadge();
  ItemManager::ItemInfo* info = ITEM_INFO();
  if (!info) return;
  const int code = info->m_iItemCode;
  // In the interior set popup a tap means buying, selling or placing. It ends here, without
  // selecting the cell or touching a shop list.
  if (m_type == ItemManager::SHOP_TYPE::interior && GetComponentInParent<InteriorSetPopupUI>(true)) {
    OnClick_MoneyBase_Interior();
    return;
  }
  if (m_type == ItemManager::SHOP_TYPE::currency) Display_ItemPopup();
  StoreManager* store = StoreManager::instance();
  // The info panel is filled only while it is open; the tap does not open it.
  if (store->m_storePopup && store->m_storePopup->activeInHierarchy()) {
    if (auto* popup = store->m_storePopup->GetComponent<PopupShopInfo>()) popup->DisplayItemInfo(code);
  }
  const std::vector<std::string> shopTypes = info->m_strShopType.value_or(std::vector<std::string>{});
  if (store->m_interiorStorePopup && store->m_interiorStorePopup->activeInHierarchy()) {
    // An item can carry several shop types, and each is checked by itself: "interior_deco" fills
    // the deco panel, "interior" below places the item.
    for (const std::string& type : shopTypes) {
      if (type != "interior_deco") continue;
      if (auto* deco = store->m_interiorStorePopup->GetComponentInChildren<PopupInteriorShopInfo>(true)) deco->DisplayItemInfo(info);
    }
  }
  for (const std::string& type : shopTypes) {
    if (type != "interior") continue;
    const InteriorShopData* row = store->Get_InteriorShopData(code);
    if (!row) continue;
    // A tap in the interior shop puts the item into the hall at once, as long as the hall can take
    // another one.
    if (Interior_HasRoom()) CreateInterior();
  }
  if (auto* list = GetComponentInParent<ShopScroll>(true)) {
    // The same order as in the bag: the list drops its marks first, then this cell gets its own.
    list->Item_UnselectedMode();
    list->TurnOff_New(code);
  }
  UIManager::instance()->Remove_GetStoreItemList(code);
  Set_Selected(true);
}

// ---- the currency shop's buy popups ----

std::function<void()> ButtonStoreItem::Popup_Action(void (ButtonStoreItem::*action)()) {
  // A Ref instead of a bare pointer lets the action notice that the cell was destroyed while the
  // popup stood open. The code is stored beside it to notice a cell that now shows another item.
  engine::Ref<ButtonStoreItem> self(this);
  const int code = ITEM_CODE();
  return [self, code, action] {
    // The list may have re-bound the button to another item while the popup was open.
    if (!self || self->ITEM_CODE() != code) {
      engine::Log::Warning("ButtonStoreItem: the popup's item " + std::to_string(code) + " is no longer on its button");
      return;
    }
    (self.get()->*action)();
  };
}

void ButtonStoreItem::Display_ItemPopup() {
  ItemManager::ItemInfo* info = ITEM_INFO();
  if (!info) return;
  const std::string& name = info->m_strVariableName;
  const int code = info->m_iItemCode;
  StoreManager* store = StoreManager::instance();
  PopupManager* popups = PopupManager::instance();
  const auto atlas = ResourceManager::ATLAS::Item_Dummy;
  auto simple = [&](const char* popup, std::function<void()> right) {
    popups->Initiate_SimplePopup(info, popup, nullptr, std::move(right), m_priceType, m_price, atlas);
  };
  // The order of these cases matters: the first match decides. Refusals and special packages come
  // before the general buy popup, and the room check stands before the buff, share and package
  // cases, so a full item gets "simplepopup45" whatever it is.
  if (store->Is_DailyItem(code) && !store->Can_BuyDailyItem(code)) {
    popups->Initiate_ToastPopup("toast_0296");
  } else if (ReproductManager::instance()->PackageDict().count(name)) {
    store->Display_Reproduct(name);
  } else if (name == "item_addhall" && InteriorManager::instance()->MODE()) {
    // While the interior mode is on, the popup's button leads to a warning toast instead of the
    // purchase.
    simple("simplepopup129", [] { WarningToast_AddHall(); });
  } else if (name == "item_22halloweenbuff" && info->m_iItemCount > 0) {
    simple("simplepopup45", nullptr);
  } else if (name == "item_22halloweenbuff") {
    simple("simplepopup35", [] { Display_EventToast(); });
    // Has to follow the opening, because it changes the popup that was just shown.
    popups->Change_ButtonType_inSimplePopup("", "button_null");
  } else if (!CurrencyItemPurchase::Has_Room(info)) {
    simple("simplepopup45", nullptr);
  } else if (name == "item_buff") {
    const std::optional<int> first = TableReader::Price(m_price, "the price of " + name);
    // An unreadable price opens no popup, so the buff is not offered at a wrong amount.
    if (!first) return;
    // The price depends on how many buffs are held. The popup shows the duration now and after the
    // purchase: with 2 held, Buff_Seconds(2) and Buff_Seconds(3).
    const int grown = StoreItemRules::Buff_Price(*first, info->m_iItemCount);
    popups->Initiate_SimplePopup(code, "simplepopup35", nullptr, Popup_Action(&ButtonStoreItem::Buy_CurrencyItem), atlas,
                                 "Dollar", grown,
                                 std::vector<std::string>{StoreItemRules::Buff_Seconds(info->m_iItemCount),
                                                          StoreItemRules::Buff_Seconds(info->m_iItemCount + 1)});
    // The cell showed the price it was drawn with; it now agrees with the popup.
    if (m_moneyText) m_moneyText->text = TextFormat::Money(grown);
  } else if (name == "item_share1" || name == "item_share2" || name == "item_share3" || name == "item_rewardheart") {
    simple("simplepopup30", Popup_Action(&ButtonStoreItem::Buy_CurrencyItem));
  } else if (PackageController::Is_Package(name)) {
    simple("simplepopup97", Popup_Action(&ButtonStoreItem::Buy_CurrencyItem));
  } else if (!CanBuyItem(name)) {
    // The popup still shows the item and its price, but its button explains with a toast why it
    // cannot be bought yet.
    simple("simplepopup35", Popup_Action(&ButtonStoreItem::CantBuyItem));
    popups->Change_ButtonType_inSimplePopup("", "button_null");
  } else {
    simple("simplepopup35", Popup_Action(&ButtonStoreItem::Buy_CurrencyItem));
  }
}

bool ButtonStoreItem::CanBuyItem(const std::string& itemName) {
  // Items for a feature the player has not opened are held back: the doll item by doll making, the
  // three harvest items by the harvest. Everything else passes.
  if (itemName == "item_adddoll1") return QuestManager::instance()->CanUseHere(QuestManager::OPEN::MAKE_DOLL);
  if (itemName == "item_dry" || itemName == "item_addharvest1" || itemName == "machine_roast")
    return QuestManager::instance()->CanUseHere(QuestManager::OPEN::HARVEST);
  return true;
}

void ButtonStoreItem::CantBuyItem() {
  // Categories other than these two give no toast.
  if (m_category == "doll") PopupManager::instance()->Initiate_ToastPopup("toast_0218");
  else if (m_category == "harvest") PopupManager::instance()->Initiate_ToastPopup("toast_0219");
}

void ButtonStoreItem::Display_EventToast() { PopupManager::instance()->Initiate_ToastPopup("toast_0275"); }

void ButtonStoreItem::WarningToast_AddHall() { PopupManager::instance()->Initiate_ToastPopup("toast_0210"); }

// ---- buying ----

namespace {

// The maker's pages a share reward opens (settings): by language for the first share, the photo page for
// Korean players on the third.
std::string Share_Page(const std::string& item) {
  const LanguageManager::Language language = LanguageManager::instance()->CURRENT_LANGUAGE();
  const char* key = "url_sns";
  // Japanese is tested first and wins for each share item. A Korean player gets "url_photo" on
  // "item_share3" and "url_sns" on the others.
  if (language == LanguageManager::Language::jp) key = "url_sns_jp";
  else if (item == "item_share3" && language == LanguageManager::Language::kor) key = "url_photo";
  std::string url = GameSettings::GetString(key, "");
  if (url.empty()) engine::Log::Error(std::string("ButtonStoreItem: no ") + key + " is set");
  return url;
}

// Opens the page and gives the share reward once: 3 hearts and the item that marks it taken.
void Take_Share(ItemManager::ItemInfo* info) {
  const std::string page = Share_Page(info->m_strVariableName);
  // A missing page is logged by Share_Page and skipped here; the reward below is given all the
  // same.
  if (!page.empty()) engine::Application::OpenURL(page);
  ItemManager* items = ItemManager::instance();
  items->Heart(items->Heart() + 3);
  CurrencyItemPurchase::Money_Effect("Heart", 3);
  // This raises the item's count, and Buy_CurrencyItem gives the reward only while the count is
  // below 1, so a second tap brings nothing.
  items->Add_Item(info, 1);
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_GettingPopup(popups->GetOutputContext("system_0247"), "system_0233", info->m_iItemCode,
                                PopupNotice::POPUP_TYPE::NORMAL);
  // Set after the popup has been opened, one count for its one item.
  popups->Set_GettingCounts({1});
}

}  // namespace

void ButtonStoreItem::Buy_CurrencyItem() {
  ItemManager::ItemInfo* info = ITEM_INFO();
  // The popup's button calls this some time after the tap, so item and row are looked up again
  // instead of being taken from then.
  if (!info) return;
  StoreManager* store = StoreManager::instance();
  const CurrencyShopData* row = store->Get_CurrencyShopData(info->m_iItemCode);
  if (!row) {
    engine::Log::Warning("ButtonStoreItem: " + info->m_strVariableName + " has no currency shop row to buy by");
    return;
  }
  const std::string& name = info->m_strVariableName;
  if (ReproductManager::instance()->PackageDict().count(name)) {
    // These packages have their own screen; it is refreshed and nothing is paid here.
    store->Refresh_ReproductUI();
    return;
  }
  // The share and free-heart rewards end with their own steps: the heart comes when the ad answers.
  bool ownStep = false;
  if (name == "item_share1" || name == "item_share3") {
    ownStep = true;
    if (info->m_iItemCount < 1) Take_Share(info);
  } else if (name == "item_rewardheart") {
    ownStep = true;
    const std::string last = SaveManager::instance()->Get_GeneralInfo("FreeHeartCool");
    const std::string now = TimeManager::instance()->Get_LocalTime_By_String();
    // The first eight characters of the saved and the current local time are compared: if they
    // match, the heart was already taken in that span and a toast says so. An empty value means
    // none was taken yet.
    if (last.empty() || last.substr(0, 8) != now.substr(0, 8)) Show_Ad();
    else PopupManager::instance()->Initiate_ToastPopup("toast_0244");
  }
  if (!ownStep) {
    // At the cap nothing is bought and nothing said (the popup already offered no buy); a spent pack
    // is refused with its reason by the purchase itself.
    const bool room = StorePurchase::Fitting(info, 1) == 1;
    // The table's type decides the way of paying: exactly "dollar" or "heart" is paid from the
    // balance, anything else goes to the platform purchase.
    if (row->pricetype == "dollar" || row->pricetype == "heart") {
      const bool dollar = row->pricetype == "dollar";
      ItemManager* items = ItemManager::instance();
      const std::optional<int> priced = TableReader::Price(row->price, "the price of " + name);
      // The 0 is a filler for the unreadable case; the branch below keeps it from being used as a
      // price.
      const int first = priced.value_or(0);
      if (!priced) {
        // Not sold: a price that cannot be read (logged) never gives the goods for nothing.
      } else if ((dollar ? items->Dollar() : items->Heart()) < first) {
        PopupManager::instance()->Initiate_ToastPopup(dollar ? "toast_0001" : "toast_0002");
      } else if (room) {
        // Short of the grown price: the purchase ends at the toast.
        if (dollar && name == "item_buff" && !CurrencyItemPurchase::Buy_Buff(info, first)) return;
        // A buff paid in dollars was already bought by the line above; without this check it would
        // be bought twice.
        if (!(dollar && name == "item_buff")) CurrencyItemPurchase::Buy(info, dollar, first);
      }
    } else {
      // Nothing is granted here: the call starts the purchase of the product name that belongs to
      // the item.
      PurchaseManager::instance()->BuyProductID(StoreItemRules::Product_Name(name));
    }
  }
  // Reached after a refusal too, not just after a purchase.
  CurrencyItemPurchase::Refresh_Dependents(info);
  store->Refresh();
  UIManager::instance()->Refresh();
  // Last, because buying a daily item can use up its allowance and the mark has to show that.
  Refresh_SoldOut();
}

// ---- the free heart ----

void ButtonStoreItem::Show_Ad() {
  engine::Recorder::Record("AnalyticsManager", "Analytics", "iaa_freeheart_click");
  // The reward does not depend on the button: the shop may have closed while the ad played.
  MoPubManager::instance()->Show_Reward_Ad([] { Take_Heart(); }, [] { Take_Fail(); }, "", "");
}

void ButtonStoreItem::Take_Fail() { engine::Recorder::Record("AnalyticsManager", "Analytics", "iaa_freeheart_adfail"); }

void ButtonStoreItem::Take_Heart() {
  engine::Recorder::Record("AnalyticsManager", "Analytics", "iaa_freeheart_show");
  engine::Recorder::Record("AnalyticsManager", "Analytics", "iaa_freeheart_reward");
  ItemManager* items = ItemManager::instance();
  items->Heart(items->Heart() + 1);
  CurrencyItemPurchase::Money_Effect("Heart", 1);
  // Looked up by name, as there is no cell to ask.
  ItemManager::ItemInfo* info = items->Get_ItemInfo("item_rewardheart");
  if (info) {
    items->Add_Item(info, 1);
    PopupManager* popups = PopupManager::instance();
    popups->Initiate_GettingPopup(popups->GetOutputContext("system_0247"), "system_0233", info->m_iItemCode,
                                  PopupNotice::POPUP_TYPE::NORMAL);
    popups->Set_GettingCounts({1});
  } else {
    engine::Log::Warning("ButtonStoreItem: no item \"item_rewardheart\" counts the free hearts");
  }
  UIManager::instance()->Refresh();
  // The time is saved when the reward is given, not when the ad is started, so a failed ad leaves
  // the free heart available.
  SaveManager::instance()->Save_GeneralInfo("FreeHeartCool", TimeManager::instance()->Get_LocalTime_By_String());
  // Read after Add_Item, so that the heart just given is included.
  const int taken = info ? info->m_iItemCount : 0;
  using A = AchieveController::ACHICVE;
  const std::pair<int, A> steps[] = {{300, A::FREE_HEART5}, {100, A::FREE_HEART4}, {50, A::FREE_HEART3},
                                     {10, A::FREE_HEART2}, {5, A::FREE_HEART1}};
  // The loop does not stop at the first match: with 50 taken, the steps for 50, 10 and 5 are all
  // reported. Steps passed earlier are reported again on each later heart.
  for (const auto& [count, achieve] : steps)
    if (taken >= count) ServerManager::instance()->Acheive(achieve);
  StoreManager::instance()->Refresh();
}

// ---- interior items in package and saved-set lists ----

void ButtonStoreItem::OnClick_MoneyBase_Interior() {
  ItemManager::ItemInfo* info = ITEM_INFO();
  StoreManager* store = StoreManager::instance();
  // An item of another category gets no row, and then just the refreshes at the end run.
  const InteriorShopData* row = info && info->m_strCategory == "interior" ? store->Get_InteriorShopData(info->m_iItemCode) : nullptr;
  if (row) {
    ItemManager* items = ItemManager::instance();
    const bool heart = row->pricetype == "heart";
    const std::string season = SeasonPassManager::instance()->m_currentSeasonCode;
    // A note without "SP_" is no season mark and does not limit the item. With "SP_a" noted and
    // "SP_b" as the current season, the item is out of season.
    const bool outOfSeason = !row->note.empty() && Contains(row->note, "SP_") && row->note != season;
    // The balance handed over is the one the item is priced in: hearts for "heart", dollars for
    // any other type.
    auto popup = StoreItemRules::Interior_Popup(info->m_iItemCount, row->price, row->pricetype,
                                                heart ? items->Heart() : items->Dollar(), outOfSeason);
    if (popup) {
      auto action = [this](StoreItemRules::Action a) -> std::function<void()> {
        using A = StoreItemRules::Action;
        switch (a) {
          // Actions on this item go through Popup_Action, which checks the cell again at the
          // press. The two toasts below need no item and are passed directly.
          case A::Sell: return Popup_Action(&ButtonStoreItem::Sell);
          case A::Place: return Popup_Action(&ButtonStoreItem::CreateInterior);
          case A::Buy: return Popup_Action(&ButtonStoreItem::Interior_Buy);
          case A::Short: return [] { NotEnoughMoney(); };
          case A::Fools: return [] { FoolsDay(); };
          case A::None: break;
        }
        // No action gives an empty function for that popup button.
        return nullptr;
      };
      PopupManager::instance()->Initiate_ItemPopup(popup->code, info->m_iItemCode, action(popup->left),
                                                   action(popup->context), action(popup->right), popup->red, {}, {});
    } else {
      engine::Log::Warning("ButtonStoreItem: no popup for " + info->m_strVariableName + " priced \"" + row->price +
                           "\" in \"" + row->pricetype + "\"");
    }
  }
  store->Refresh();
  UIManager::instance()->Refresh();
}

void ButtonStoreItem::Interior_Buy() {
  // Takes the item from the drawn item picture instead of from m_item, so a cell without that
  // picture buys nothing.
  ItemManager::ItemInfo* info = m_itemUI ? m_itemUI->m_itemInfo : nullptr;
  if (!info) return;
  PopupManager* popups = PopupManager::instance();
  const int owned = info->m_iItemCount;
  const int max = info->m_iItemMaxCount;
  // A negative maximum allows one piece, a positive one is the cap, and 0 sets no limit. With -1
  // and 1 owned, or 3 and 3 owned, the toast appears; with 0 it does not.
  if ((max < 0 && owned >= 1) || (max >= 1 && owned >= max)) {
    popups->Initiate_ToastPopup("toast_0168");
    return;
  }
  const InteriorShopData* row =
      m_type == ItemManager::SHOP_TYPE::interior ? StoreManager::instance()->Get_InteriorShopData(info->m_iItemCode) : nullptr;
  if (row && (row->pricetype == "dollar" || row->pricetype == "heart")) {
    const bool dollar = row->pricetype == "dollar";
    const std::optional<int> price = TableReader::Price(row->price, "the price of " + info->m_strVariableName);
    if (!price) {
      // Not sold; the reader has said why.
    } else if (StorePurchase::TryBuy(info, dollar, *price, 1)) {
      // Negative, since the effect shows money leaving the balance.
      CurrencyItemPurchase::Money_Effect(dollar ? "Dollar" : "Heart", -*price);
      popups->Initiate_ToastPopup("toast_0072");
    }
  }
  // Written directly, because the cell itself is not drawn again in this method.
  if (m_itemCount) m_itemCount->text = std::to_string(info->m_iItemCount);
  StoreManager::instance()->Refresh();
  UIManager::instance()->Refresh();
  // The set popup shows the items as a group and has to follow the new count.
  if (auto* set = GetComponentInParent<InteriorSetPopupUI>(true)) set->Refresh();
}

void ButtonStoreItem::Sell() {
  ItemManager::ItemInfo* info = ITEM_INFO();
  const InteriorShopData* row = info ? StoreManager::instance()->Get_InteriorShopData(info->m_iItemCode) : nullptr;
  // Only items priced in dollars can be sold back, and at least one must be owned, so the removal
  // below cannot go under zero.
  if (row && info->m_iItemCount >= 1 && row->pricetype == "dollar") {
    // An item whose price cannot be read is kept rather than sold back for nothing.
    const std::optional<int> price = TableReader::Price(row->price, "the price of " + info->m_strVariableName);
    if (!price) return StoreManager::instance()->Refresh();
    ItemManager* items = ItemManager::instance();
    // One piece leaves first, then its refund is added; Sell_Refund derives the amount from the
    // price in the table.
    items->Remove_Item(info, 1);
    const int refund = StoreItemRules::Sell_Refund(*price);
    items->Dollar(items->Dollar() + refund);
    CurrencyItemPurchase::Money_Effect("Dollar", refund);
  }
  StoreManager::instance()->Refresh();
}

bool ButtonStoreItem::Interior_HasRoom() const {
  ItemManager::ItemInfo* info = ITEM_INFO();
  const InteriorShopData* row = info ? StoreManager::instance()->Get_InteriorShopData(info->m_iItemCode) : nullptr;
  if (!row) return false;
  const int inHall = InteriorManager::instance()->Get_InteriorCount(info->m_iItemCode);
  const int max = info->m_iItemMaxCount;
  // A free item is limited by how many are owned: with 2 owned and 2 in the hall there is no room.
  // A priced one is limited by its maximum, whatever is owned: 0 is unlimited, a negative value
  // means one, and with 3 a third still fits while two stand there.
  return StoreItemRules::Is_Free(row->price) ? inHall < info->m_iItemCount : (max == 0 || inHall < (max < 0 ? 1 : max));
}

void ButtonStoreItem::CreateInterior() {
  const int code = ITEM_CODE();
  // Does not check for room itself; the tap in the shop list asks Interior_HasRoom before calling
  // it.
  if (code) InteriorManager::instance()->Create_Interior(code, engine::Vector3{}, false, false);
}

void ButtonStoreItem::NotEnoughMoney() {
  PopupManager::instance()->Initiate_ToastPopup("toast_0121");
  // After the toast the player is taken to the currency shop.
  StoreManager::instance()->Open_Shop(ItemManager::SHOP_TYPE::currency);
}

void ButtonStoreItem::FoolsDay() { PopupManager::instance()->Initiate_ToastPopup("toast_0287"); }

// ---- the drag preview of interior items ----

void ButtonStoreItem::OnBeginDrag(engine::PointerEventData& eventData) {
  // Only interior items can be dragged out. For others the whole gesture goes to the list, so that
  // it can still scroll from a cell.
  m_isDragging = m_category == "interior";
  if (m_isDragging) return;
  Forward_Drag<engine::IBeginDragHandler>(this, eventData, &engine::IBeginDragHandler::OnBeginDrag);
}

void ButtonStoreItem::OnDrag(engine::PointerEventData& eventData) {
  if (!m_isDragging) {
    Forward_Drag<engine::IDragHandler>(this, eventData, &engine::IDragHandler::OnDrag);
    return;
  }
  // One preview per drag.
  if (!m_previewMade && m_interiorPreviewImage) {
    // Stays set until the drag ends, even after the preview is gone, so leaving the list does not
    // create a second one.
    m_previewMade = true;
    GameObject* copy = GameObject::Instantiate(m_interiorPreviewImage.get(), transform());
    copy->SetActive(true);
    // While this Ref holds a living preview, the check further down keeps the real item from being
    // created.
    m_preview = copy;
    if (auto* preview = copy->GetComponent<InteriorItemPreview>()) preview->Initialize(ITEM_CODE());
    return;
  }
  // Once the preview has left the list's area, the item itself follows the finger in the hall.
  if (m_preview || m_draggedInterior || !InteriorManager::instance()->MODE() || !Interior_HasRoom()) return;
  GameObject* made = InteriorManager::instance()->Create_Interior(ITEM_CODE(), engine::Vector3{}, false, false);
  if (auto* item = made ? made->GetComponent<Item_Interior>() : nullptr) {
    // In this mode the item takes over following the finger; the cell just remembers it for the
    // end of the drag.
    item->Set_Mode(Item_Interior::Mode::MOVING);
    m_draggedInterior = made;
  }
}

void ButtonStoreItem::OnEndDrag(engine::PointerEventData& eventData) {
  // Read before the flag is cleared: the end has to go to the same receiver as the beginning of
  // the drag.
  const bool forward = !m_isDragging;
  m_isDragging = false;
  m_previewMade = false;
  // Covers a drag let go while still over the list, where the preview has not left yet.
  if (m_preview) GameObject::Destroy(m_preview.get());
  m_preview = nullptr;
  // Let go in the hall: the item waits for the player to confirm or cancel it.
  if (auto* item = m_draggedInterior ? m_draggedInterior->GetComponent<Item_Interior>() : nullptr) {
    // An item that already changed its mode during the drag is left as it is.
    if (item->MODE() == Item_Interior::Mode::MOVING) item->Set_Down();
  }
  // The cell lets go of the item without destroying it; it stays in the hall.
  m_draggedInterior = nullptr;
  if (forward) Forward_Drag<engine::IEndDragHandler>(this, eventData, &engine::IEndDragHandler::OnEndDrag);
}

}  // namespace game
