/*
 * Sells one currency-shop item for gold or hearts and updates the screens that depend on it. Buy
 * first runs checks that move no money or goods, then either unpacks a product and takes its
 * price, or leaves both grant and payment to StorePurchase; counting and greeting come last.
 * Buy_Buff is a shorter path whose price depends on the count already held. Neither of them calls
 * Refresh_Dependents, so a caller that needs the screens updated runs it after the purchase.
 */
#include "game/store/CurrencyItemPurchase.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_Doll.h"
#include "game/garden/UI_Harvest.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Area_Title.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreItemRules.h"
#include "game/store/StoreManager.h"
#include "game/store/StorePurchase.h"

namespace game {

namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// An area that is not on the strip gives none rather than stopping the refresh.
Area* Find_Area(AreaManager::Area_Flag flag) {
  try {
    return AreaManager::instance()->Get_Area(flag);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Takes the price as a positive number and negates it for display: paying 300 floats -300. At a
// price of 0 nothing floats, but the toast and the popup still show.
void Greet(ItemManager::ItemInfo* info, bool dollar, int paid) {
  CurrencyItemPurchase::Money_Effect(dollar ? "Dollar" : "Heart", -paid);
  PopupManager::instance()->Initiate_ToastPopup("toast_0072");
  StoreManager::instance()->Init_Popup(info->m_strVariableName, false);
}

}  // namespace

bool CurrencyItemPurchase::Buy(ItemManager::ItemInfo* info, bool dollar, int price) {
  if (!info) return false;
  // A negative price would pass the balance check below and then raise the balance when
  // subtracted: 100 - (-50) gives 150.
  if (price < 0) {
    engine::Log::Error("Store: " + info->m_strVariableName + " has a negative price " + std::to_string(price));
    return false;
  }
  ItemManager* items = ItemManager::instance();
  StoreManager* store = StoreManager::instance();
  // Before the money: the goods of a spent pack would be lost to their caps.
  if (store->Is_SpentPack(info->m_iItemCode)) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0035");
    return false;
  }
  // A balance equal to the price is enough.
  if ((dollar ? items->Dollar() : items->Heart()) < price) {
    PopupManager::instance()->Initiate_ToastPopup(dollar ? "toast_0001" : "toast_0002");
    return false;
  }
  // True means the goods are already handed out and only the price is left to take. False sends
  // the item down the single-copy path, where TryBuy settles the payment itself.
  if (store->Pack_Item(info->m_iItemCode)) {
    // Read after the grant: a pack may have given some of the money it is paid in.
    if (dollar) items->Dollar(items->Dollar() - price);
    else items->Heart(items->Heart() - price);
  } else if (!StorePurchase::TryBuy(info, dollar, price, 1)) {
    return false;
  }
  store->Achivement();
  Greet(info, dollar, price);
  return true;
}

bool CurrencyItemPurchase::Has_Room(const ItemManager::ItemInfo* info) {
  return info && StorePurchase::Fitting(info, 1) == 1 && !StoreManager::instance()->Is_SpentPack(info->m_iItemCode);
}

bool CurrencyItemPurchase::Buy_Buff(ItemManager::ItemInfo* info, int firstPrice) {
  if (!info) return false;
  // Worked out before TryBuy, because the count it depends on changes with the purchase.
  const int price = StoreItemRules::Buff_Price(firstPrice, info->m_iItemCount);
  if (ItemManager::instance()->Dollar() < price) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0001");
    return false;
  }
  if (!StorePurchase::TryBuy(info, true, price, 1)) return false;
  Greet(info, true, price);
  return true;
}

void CurrencyItemPurchase::Refresh_Dependents(ItemManager::ItemInfo* info) {
  if (!info) return;
  const std::string& name = info->m_strVariableName;
  UIManager* ui = UIManager::instance();
  if (name == "item_addharvest1" || name == "item_addharvest2" || name == "item_dry") {
    if (ui->m_harvestUI) ui->m_harvestUI->ShelfButtonReset();
  }
  // Matched by part of the name, so numbered variants of the item count too.
  if (Contains(name, "item_adddoll")) {
    if (ui->m_UIDoll) ui->m_UIDoll->ShelfButtonReset();
  }
  if (Contains(name, "machine_refridgerator") || Contains(name, "item_addtea")) {
    if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Refresh_ShelfCount();
    if (ui->m_kitchinUI) ui->m_kitchinUI->ShelfButtonReset();
  }
  if (name == "machine_roast") {
    if (UI_Roasting* roasting = ui->UI_ROASTING()) roasting->Refresh_Init();
  }
  // The count is tested because the second hall may open only once the item is really held.
  if (name == "item_addhall" && info->m_iItemCount > 0) {
    AreaManager::instance()->Open_Area(AreaManager::Area_Flag::Hall_Sceond);
    if (auto* hall = dynamic_cast<Area_Hall*>(Find_Area(AreaManager::Area_Flag::Hall_First))) hall->HALL_SECOND_USE(true);
  }
  if ((name == "item_timer1" || name == "item_supplement1") && info->m_iItemCount > 0) {
    if (ui->m_harvestUI) ui->m_harvestUI->Reset_Buttons();
  }
  if (name == "item_todaymenu") {
    // A missing area arrives as null, the cast keeps it null, and the refresh is skipped.
    if (auto* title = dynamic_cast<Area_Title*>(Find_Area(AreaManager::Area_Flag::Title))) title->Refresh_TodayMenu();
  }
}

void CurrencyItemPurchase::Money_Effect(const std::string& currency, int amount) {
  // A free item moves no money: no "-0" floats over the counter.
  if (amount == 0) return;
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast(currency, amount);
}

}  // namespace game
