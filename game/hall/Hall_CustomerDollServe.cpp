/*
 * Hands a doll to the customer of one hall seat and settles what follows from it. A doll picked on
 * the tray is checked first, then either meets an open doll order, with money only for the right
 * doll, or is kept as a present. Both ways store the doll's codes, put the customer in TAKE, use
 * up the set item, save the customer and send a serve report. The order counts as open while the
 * customer's doll code is not empty, so clearing that code closes it.
 */
#include "game/hall/Hall_CustomerDollServe.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/doll/UI_DollMake.h"
#include "game/hall/Hall_BillPopupUI.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/Hall_ServeReport.h"
#include "game/hall/Item_InventorySlot.h"
#include "game/quest/QuestManager.h"

namespace game {

namespace {

using Kind = Hall_ServeReport::Kind;
using State = Hall_Customer::State;

}  // namespace

bool Hall_CustomerDollServe::Customer_Doll_Get(Item_InventorySlot* slot) {
  Hall_Customer& c = m_customer;
  if (!slot || c.m_eState != State::WAIT || c.m_isQuest || c.m_isStory) return false;
  const std::shared_ptr<SaveManager::SaveDollInfo> doll = slot->DOLL_INFO();
  if (!doll) return false;
  if (!c.m_strDollCode.empty()) {
    // Key and name must both match. A different doll still goes on to Serve_Doll below, which
    // closes the order, but it skips the payment.
    c.m_isRightDoll = doll->m_strSlotKey == c.m_strDollCode && doll->m_strDollName == c.m_strDollName;
    if (c.m_isRightDoll) {
      // With hp below 1 the doll is paid here at the bill popup's price, added to the current
      // dollars and to the daily Earn count; from 1 up Get_SpecialDollPrice takes over.
      if (doll->m_hp < 1) {
        const int price = Hall_BillPopupUI::Calculate_DollPrice(*doll);
        ItemManager* items = ItemManager::instance();
        items->Dollar(items->Dollar() + price);
        QuestManager::instance()->Increase_RequireCount_Daily(QuestManager::TYPE::Earn, "Dollar", price);
        c.Instantiate_Toast("Dollar", price, 0.0f);
      } else {
        c.Get_SpecialDollPrice();
      }
    }
    Serve_Doll(*doll);
    c.End_TraySelection();
    return true;
  }
  // Without an order the doll is a present. It is refused when one was already taken, when the
  // coaster already holds a doll, or while giving dolls is not open.
  if (c.m_isTakePresent || (c.m_coster && c.m_coster->DOLL_INFO()) ||
      !QuestManager::instance()->CanUseHere(QuestManager::OPEN::GIVE_DOLL))
    return false;
  if (ItemManager::ItemInfo* set = Hall_Customer::CatalogueItem(UI_DollMake::JudgeSetDoll(*doll))) {
    // A set counts under its variable name, with "Spe_" in front when hp is above 0, so the two
    // kinds are counted apart.
    const std::string name = (doll->m_hp > 0 ? "Spe_" : "") + set->m_strVariableName;
    c.Set_PresentInfo(name, "");
    c.Set_PresentInfo(name, "Chat");
  }
  Present_Doll(*doll);
  c.End_TraySelection();
  return true;
}

void Hall_CustomerDollServe::Keep_Doll(const SaveManager::SaveDollInfo& doll) {
  std::vector<int>& codes = m_customer.m_iDollCodes;
  // Parts fill places 0 to 4 and threads 5 to 9, so three parts and two threads fill 0 to 2 and 5
  // to 6 and leave 0 in the rest.
  codes.assign(10, 0);
  for (size_t i = 0; i < 5 && i < doll.m_iPartsCodes.size(); ++i) codes[i] = doll.m_iPartsCodes[i];
  for (size_t i = 0; i < 5 && i < doll.m_iThreadCodes.size(); ++i) codes[5 + i] = doll.m_iThreadCodes[i];
  if (m_customer.m_coster) m_customer.m_coster->Set_Coster(doll);
}

void Hall_CustomerDollServe::Use_SetItem(const SaveManager::SaveDollInfo& doll) {
  if (ItemManager::ItemInfo* set = Hall_Customer::CatalogueItem(UI_DollMake::JudgeSetDoll(doll))) ItemManager::instance()->Remove_Item(set, 1);
}

void Hall_CustomerDollServe::Settle_DollOrder(const SaveManager::SaveDollInfo& doll) {
  m_customer.m_strDollCode.clear();
  m_customer.m_strDollName.clear();
  m_customer.Set_RequiretInfo("인형", "");
  m_customer.Set_RequiretInfo("인형", "Chat");
  ItemManager* items = ItemManager::instance();
  if (doll.m_isLock) items->Add_Item(items->Get_ItemInfo(std::string("item_dolllocker")), 1);
  Use_SetItem(doll);
}

bool Hall_CustomerDollServe::Serve_Doll(const SaveManager::SaveDollInfo& doll) {
  Hall_Customer& c = m_customer;
  if (c.m_strDollCode.empty()) return false;
  c.m_isGetDoll = true;
  Keep_Doll(doll);
  // The reaction tells the ordered doll from another one while the order is still known.
  c.Change_State(State::TAKE);
  Settle_DollOrder(doll);
  c.Save_Customer();
  Hall_ServeReport::Tell({.kind = Kind::OrderedDoll, .recheckDollQuests = true});
  return true;
}

bool Hall_CustomerDollServe::Serve_Doll() {
  Hall_Customer& c = m_customer;
  if (c.m_strDollCode.empty()) return false;
  // The shared pointer keeps the doll usable after Settle_DollOrder clears the code it was found
  // by.
  const std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(c.m_strDollCode);
  if (!doll) {
    engine::Log::Warning("Hall: the ordered doll " + c.m_strDollCode + " is not on its shelf");
    return false;
  }
  Keep_Doll(*doll);
  Settle_DollOrder(*doll);
  c.m_isGetDoll = true;
  c.m_isRightDoll = true;
  c.Change_State(State::TAKE);
  c.Save_Customer();
  Hall_ServeReport::Tell({.kind = Kind::OrderedDoll});
  return true;
}

bool Hall_CustomerDollServe::Present_Doll(const SaveManager::SaveDollInfo& doll) {
  Hall_Customer& c = m_customer;
  // A present is never the ordered doll, whatever the last customer at this seat was given.
  c.m_isRightDoll = false;
  Keep_Doll(doll);
  c.Change_State(State::TAKE);
  c.m_fTimeDelta = c.m_fPatience;
  c.m_strDollCode.clear();
  c.m_strDollName.clear();
  Use_SetItem(doll);
  const bool special = doll.m_hp >= 0;
  if (special) {
    c.m_eMenuCheck = Hall_Customer::Menu_Check::SpecialPresent;
    c.Give_Heart(0.0f);
    c.Gauge_Up(2);
  } else {
    c.m_eMenuCheck = Hall_Customer::Menu_Check::Present;
    c.Gauge_Up(1);
  }
  c.Init_ReactChatBox(c.m_eMenuCheck);
  c.Save_Customer();
  Hall_ServeReport::Tell({.kind = Kind::PresentDoll, .clearedQuest = special ? "NQuest_0014" : ""});
  return true;
}

}  // namespace game
