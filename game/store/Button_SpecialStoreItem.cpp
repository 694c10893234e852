/*
 * Carries one offer from its display through the confirm popup to the payout. Initiate stores the
 * category, count, price type and unit price that the later steps read, so it has to come first.
 * OnClick opens the confirm, which leads to Buy or Get; both check the offer again, hand out the
 * goods and finish in Close_Category. Whether an offer can still be taken is told by the active
 * state of the m_soldOut object, which sold-out and full offers share.
 */
#include "game/store/Button_SpecialStoreItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/SpecialShopUI.h"
#include "game/store/StoreManager.h"
#include "game/store/StorePurchase.h"

namespace game {

namespace {
std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

// Null while the store has no special shop object or that object lacks the component; callers have
// to test it.
SpecialShopUI* Screen() {
  StoreManager* store = StoreManager::instance();
  return store->m_specialShop ? store->m_specialShop->GetComponent<SpecialShopUI>() : nullptr;
}
}  // namespace

std::string Button_SpecialStoreItem::PriceText(const std::string& priceType, int unitPrice, int count) {
  // The cast comes before the multiplication, so the product is formed in 64 bits: 50,000 x
  // 100,000 = 5,000,000,000 would not fit an int.
  const int64_t total = static_cast<int64_t>(unitPrice) * count;
  if (priceType == "Dollar") return TextFormat::Money(total);
  if (priceType == "Heart") return TextFormat::Hearts(total);
  return "";
}

void Button_SpecialStoreItem::Initiate(CATEGORY category, int itemCode, int count, const std::string& priceType, int unitPrice) {
  m_category = category;
  if (m_itemUI) m_itemUI->Initialize_StoreItem(itemCode);
  Item::Initialize(itemCode);
  if (m_itemCount) m_itemCount->text = std::to_string(count);
  // Stands after Item::Initialize because the name is read from m_itemInfo; without an info the
  // name is blank.
  if (m_nameText) m_nameText->text = m_itemInfo ? m_itemInfo->m_strKorName : "";
  const bool dollar = priceType == "Dollar", heart = priceType == "Heart";
  // Another price type leaves the icon and the price text as they were.
  if (dollar || heart) {
    if (m_moneyTypeImage)
      m_moneyTypeImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, dollar ? "icon_money" : "icon_cash");
    if (m_moneyText) m_moneyText->text = PriceText(priceType, unitPrice, count);
  }
  if (m_strike) m_strike->SetActive(category == CATEGORY::FREE);
  if (m_soldOutText) m_soldOutText->text = Text("system_0106");
  // A fresh offer starts uncovered, so Set_SoldOut and Set_Full have to be called after Initiate
  // to have an effect.
  if (m_soldOut) m_soldOut->SetActive(false);
  m_totalCount = count;
  m_priceType = priceType;
  m_unitPrice = unitPrice;
  m_totalCost = unitPrice * count;
}

void Button_SpecialStoreItem::Set_SoldOut(bool soldOut) {
  // The text is written again because Set_Full may have left its own message on the same cover.
  if (soldOut && m_soldOutText) m_soldOutText->text = Text("system_0106");
  if (m_soldOut) m_soldOut->SetActive(soldOut);
}

void Button_SpecialStoreItem::Set_Full() {
  const ItemManager::ItemInfo* info = Info();
  // An offer that is already covered keeps its text, so a sold-out one is not relabelled as full.
  if (!info || Is_Covered()) return;
  // 0 means no limit, and an item held once (a maximum below 0) is full once held.
  const int max = info->m_iItemMaxCount;
  // With a maximum of 10, holding 10 is full and 9 is not; with -1, holding 1 is full; with 0 the
  // result is false for any count.
  const bool full = max > 0 ? info->m_iItemCount >= max : max < 0 && info->m_iItemCount >= 1;
  if (full) {
    if (m_soldOutText) m_soldOutText->text = Text("system_0628");
    if (m_soldOut) m_soldOut->SetActive(true);
  }
}

// Without a cover object an offer counts as open.
bool Button_SpecialStoreItem::Is_Covered() const { return m_soldOut && m_soldOut->activeSelf(); }

void Button_SpecialStoreItem::OnClick() {
  ItemManager::ItemInfo* info = Info();
  if (Is_Covered() || !info) return;
  // The popup can answer after this button is gone; the reference lets the callback notice that
  // and do nothing.
  engine::Ref<Button_SpecialStoreItem> self(this);
  const bool free = m_category == CATEGORY::FREE;
  // A paid offer shows the cost of the part that still fits, worked out by the same function Buy
  // uses, so the price asked matches the price taken while the held count stays the same.
  PopupManager::instance()->Initiate_SimplePopup(
      info, free ? "simplepopup30" : "simplepopup29", nullptr,
      [self, free] {
        if (!self) return;
        if (free) self->Get();
        else self->Buy();
      },
      ResourceManager::ATLAS::Item_Dummy, m_priceType, free ? m_totalCost : static_cast<int>(Cost_OfFitting(*info)));
}

int64_t Button_SpecialStoreItem::Cost_OfFitting(const ItemManager::ItemInfo& info) const {
  // At a unit price of 300, an offer of 10 of which 4 still fit costs 300 x 4 = 1200, not 3000.
  return static_cast<int64_t>(m_unitPrice) * StorePurchase::Fitting(&info, m_totalCount);
}

void Button_SpecialStoreItem::Buy() {
  ItemManager::ItemInfo* info = Info();
  // A second confirm of the same offer (or one of a category sold out meanwhile) takes nothing.
  if (!info || Is_Covered()) return;
  ItemManager* items = ItemManager::instance();
  // The cap may let only part of the offer in: that part is bought and paid for, and a full item
  // is refused before anything is taken.
  const int granted = StorePurchase::Fitting(info, m_totalCount);
  if (granted < 1) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0035");
    Set_Full();
    return;
  }
  const int64_t cost = Cost_OfFitting(*info);
  const bool dollar = m_priceType == "Dollar";
  const int have = dollar ? items->Dollar() : items->Heart();
  // Tested before anything is deducted: a player who is short keeps the balance and is taken to
  // the currency shop, and the offer stays open.
  if (have < cost) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0121");
    StoreManager* store = StoreManager::instance();
    store->Open_Shop(ItemManager::SHOP_TYPE::currency);
    store->ChangeCategory("currency");
    return;
  }
  // The new balance is set as a whole, not as a difference. The cast to int loses nothing, because
  // cost is at most have at this point. A type other than "Dollar" is paid in hearts.
  if (dollar) items->Dollar(have - static_cast<int>(cost));
  else items->Heart(have - static_cast<int>(cost));
  // The goods first, so a tea material can go straight onto a kitchen display.
  items->Add_Item(info, granted);
  StoreManager::instance()->Display_Item(info->m_strVariableName);
  engine::Log::Info("SpecialShop: bought " + std::to_string(granted) + " of " + std::to_string(m_totalCount) + " " +
                    info->m_strVariableName + " for " + std::to_string(cost) + " " + m_priceType);
  // Covering the offer here is what makes a second confirm return at the Is_Covered test.
  if (m_soldOut) m_soldOut->SetActive(true);
  PopupManager::instance()->Initiate_ToastPopup(TextFormat::Format(Text("toast_0156"), {info->m_strKorName}));
  if (granted < m_totalCount) StorePurchase::Toast_Capped(granted);
  Close_Category("toast_0083", "toast_0106", SpecialShopUI::SoldOutKey(m_category));
  UIManager::instance()->Refresh();
}

void Button_SpecialStoreItem::Get() {
  ItemManager::ItemInfo* info = Info();
  if (!info || Is_Covered()) return;
  ItemManager::instance()->Add_Item(info, m_totalCount);
  engine::Log::Info("SpecialShop: took " + std::to_string(m_totalCount) + " " + info->m_strVariableName + " for free");
  if (m_soldOut) m_soldOut->SetActive(true);
  Close_Category("system_0193", "system_0194", SpecialShopUI::SoldOutKey(CATEGORY::FREE));
  FeedBack_Popup();
  UIManager::instance()->Refresh();
}

// The title is looked up here, while the body is passed on as a code. The screen's buy list and
// sold-out display are updated only if the screen exists; the key is saved either way, so the
// category stays recorded as sold out.
void Button_SpecialStoreItem::Close_Category(const char* title, const char* body, const std::string& soldOutKey) {
  SpecialShopUI* screen = Screen();
  if (screen) screen->Set_BuyList(m_category, ITEM_CODE());
  PopupManager::instance()->Initiate_GettingPopup(Text(title), body, ITEM_CODE(), PopupNotice::POPUP_TYPE::NORMAL);
  PopupManager::instance()->Set_GettingCounts({m_totalCount});
  if (screen) screen->SoldOut_AllItem();
  SaveManager::instance()->Save_GeneralInfo(soldOutKey, "True");
}

void Button_SpecialStoreItem::FeedBack_Popup() {
  SaveManager* save = SaveManager::instance();
  // Any saved value means the rating was already offered. The mark is written before the delay, so
  // a second free offer taken within that half second does not queue another popup.
  if (!save->Get_GeneralInfo("Display_Feedback").empty()) return;
  save->Save_GeneralInfo("Display_Feedback", "True");
  // The callback captures nothing and fetches the popup manager when it runs, so it holds no
  // pointer to this button.
  Invoke([] {
    PopupManager* popups = PopupManager::instance();
    popups->OnClick_RightBox();
    popups->Display_Rating();
  }, 0.5f, "SpecialShop_Feedback");
}

ItemManager::ItemInfo* Button_SpecialStoreItem::Info() const { return m_itemInfo; }

}  // namespace game
