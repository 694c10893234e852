/*
 * Turns a purchase request into one TryBuy call: the Purchase overloads reduce an item code, or an
 * item and a money kind, to a dollar-or-heart flag and a unit price. TryBuy runs its refusals
 * first, then adds the item and writes the lower balance last, so a refused purchase costs
 * nothing. Balances and item counts live in ItemManager; no state is kept here.
 */
#include "game/store/StorePurchase.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/online/AchieveController.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"

namespace game {

bool StorePurchase::Purchase(int itemCode, int count) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!info) return false;
  // Dollars win when both prices are set: an item with m_iPriceDollar 500 and m_iPriceHeart 3 is
  // sold for 500 in dollars.
  if (info->m_iPriceDollar > 0) return TryBuy(info, true, info->m_iPriceDollar, count);
  if (info->m_iPriceHeart >= 1) return TryBuy(info, false, info->m_iPriceHeart, count);
  return false;
}

bool StorePurchase::Purchase(ItemManager::ItemInfo* info, Money money, int count) {
  if (!info) return false;
  switch (money) {
    case Money::Dollar: return Purchase(info, money, count, info->m_iPriceDollar);
    case Money::Heart: return Purchase(info, money, count, info->m_iPriceHeart);
    case Money::SpecialDollar:
    case Money::SpecialHeart: return Purchase(info, money, count, 0);
  }
  return false;
}

bool StorePurchase::Purchase(ItemManager::ItemInfo* info, Money money, int count, int cost) {
  if (!info) return false;
  switch (money) {
    case Money::Dollar: return TryBuy(info, true, cost, count);
    case Money::Heart: return TryBuy(info, false, cost, count);
    // The special kinds ignore cost, so a caller passing 300 still buys at 0; the flag only says
    // which balance TryBuy reads.
    case Money::SpecialDollar: return TryBuy(info, true, 0, count);
    case Money::SpecialHeart: return TryBuy(info, false, 0, count);
  }
  return false;
}

bool StorePurchase::TryBuy(ItemManager::ItemInfo* info, bool dollar, int unitPrice, int count) {
  if (!info) return false;
  // A negative count would take items away and a negative price would pay the player.
  if (count < 0 || unitPrice < 0) {
    engine::Log::Error("StorePurchase: refused " + std::to_string(count) + " of " + info->m_strVariableName + " at " +
                       std::to_string(unitPrice));
    return false;
  }
  PopupManager* popups = PopupManager::instance();
  // The player pays only for what the cap lets in; a full item is refused rather than charged.
  const int added = Fitting(info, count);
  // A count of 0 passes this test, since nothing was asked for, and goes on with a total of 0.
  if (count > 0 && added == 0) {
    popups->Initiate_ToastPopup("toast_0035");
    return false;
  }
  // Widened before multiplying: 50000 units at 50000 make 2500000000, more than a 32-bit int
  // holds.
  const int64_t total = static_cast<int64_t>(unitPrice) * (added > 0 ? added : 0);
  ItemManager* items = ItemManager::instance();
  const int have = dollar ? items->Dollar() : items->Heart();
  // A total past the money's range can never be afforded.
  if (total > std::numeric_limits<int>::max() || have < total) {
    popups->Initiate_ToastPopup(dollar ? "toast_0001" : "toast_0002");
    return false;
  }
  // The add comes before the payment, so when it fails the balance has not been touched.
  if (!items->Add_Item(info, count)) return false;
  if (total != 0) {
    if (dollar) {
      items->Dollar(have - static_cast<int>(total));
    } else {
      items->Heart(have - static_cast<int>(total));
    }
  }
  // With a maximum of 99, 95 held and 10 asked for, added is 4: at 200 each the player pays 800
  // and is told of 4.
  if (added < count) Toast_Capped(added);
  return true;
}

void StorePurchase::Toast_Capped(int bought) {
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_ToastPopup(TextFormat::Format(popups->GetOutputContext("toast_store_capped"), {static_cast<int64_t>(bought)}));
}

int StorePurchase::Fitting(const ItemManager::ItemInfo* info, int count) {
  if (!info || count <= 0) return 0;
  if (info->m_iItemMaxCount <= 0) return count;
  // A held count already above the maximum makes room negative, which is returned as 0.
  const int64_t room = static_cast<int64_t>(info->m_iItemMaxCount) - info->m_iItemCount;
  return room <= 0 ? 0 : static_cast<int>(std::min<int64_t>(room, count));
}

void StorePurchase::Achivement() {
  SaveManager* save = SaveManager::instance();
  if (!save->Get_GeneralInfo("FirstBuyItem").empty()) return;
  save->Save_GeneralInfo("FirstBuyItem", "1");
  ServerManager::instance()->Acheive(AchieveController::ACHICVE::FIRST_CURRENCY);
}

}  // namespace game
