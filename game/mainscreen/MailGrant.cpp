/*
 * Hands out what a mail names and collects a Result that describes it for the popup. Grant walks
 * the name and count lists in step, sending catalogue items to the store or the inventory and all
 * other names to MailCommand. Show_Reward later works from the Result alone, so granting and
 * showing can happen at different moments. Nothing here remembers which mails were taken; a caller
 * that grants twice gives twice.
 */
#include "game/mainscreen/MailGrant.h"

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/ItemManager.h"
#include "game/mainscreen/MailCommand.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"

namespace game {

bool MailGrant::CanTake(const UI_Post::MAILINFO& info) {
  return info.m_itemNames && !info.m_itemNames->empty() && !info.m_itemNames->front().empty();
}

bool MailGrant::CanGrant(const UI_Post::MAILINFO& info) {
  return CanTake(info) && info.m_itemCounts && info.m_itemCounts->size() == info.m_itemNames->size();
}

MailGrant::Result MailGrant::Grant(const UI_Post::MAILINFO& info) {
  Result result;
  if (!CanGrant(info)) {
    // Only a mail with names but unusable counts is logged; one without goods returns quietly.
    if (CanTake(info)) engine::Log::Warning("Mail: " + info.m_id + " has not one count per name; nothing granted");
    return result;
  }
  engine::Recorder::Record("MailGrant", "Grant", info.m_id);
  const std::vector<std::string>& names = *info.m_itemNames;
  const std::vector<int>& counts = *info.m_itemCounts;
  // Sized up front, because the loop writes each name at its own place i.
  result.m_rewardNames.assign(names.size(), "");
  ItemManager* items = ItemManager::instance();
  StoreManager* store = StoreManager::instance();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) continue;
    ItemManager::ItemInfo* item = items->Get_ItemInfo(names[i]);
    if (!item) {
      MailCommand::Run(names[i], counts[i]);
      continue;
    }
    const int code = item->m_iItemCode;
    // The limit is on the place in the mail, not on items collected: with a command at place 0 and
    // items at 1, 2 and 3, the popup lists the items at 1 and 2. The one at 3 is still granted.
    if (i < 3) {
      result.m_rewardCodes.push_back(code);
      result.m_rewardCounts.push_back(counts[i]);
    }
    result.m_rewardNames[i] = item->m_strKorName;
    if (names[i] == kRepairItem) result.m_repair = true;
    if (store->Is_PackDollItem(code)) {
      store->Pack_DollItems(code, counts[i]);
    } else if (items->Add_Item(item, counts[i])) {
      store->Pack_Item(code);
    }
    // Reached for catalogue items only, so a mail made up of command words runs them and shows no
    // reward popup.
    result.m_granted = true;
  }
  if (result.m_repair) {
    // Not null here: m_repair is set only after the same name was found in the catalogue. The
    // repair item then replaces everything listed so far, though the other goods stay granted.
    ItemManager::ItemInfo* repair = items->Get_ItemInfo(std::string(kRepairItem));
    result.m_rewardCodes = {repair->m_iItemCode};
    result.m_rewardCounts = {1};
    result.m_rewardNames = {repair->m_strKorName};
  }
  engine::Log::Info("Mail: " + info.m_id + " taken");
  return result;
}

void MailGrant::Show_Reward(const Result& result) {
  if (!result.m_granted) return;
  std::string names;
  for (size_t i = 0; i < result.m_rewardNames.size(); ++i) names += (i == 0 ? "" : ", ") + result.m_rewardNames[i];
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_GettingPopup(popups->GetOutputContext("toast_0153"), "system_0233", result.m_rewardCodes,
                                PopupNotice::POPUP_TYPE::NORMAL, names);
  popups->Set_GettingCounts(result.m_rewardCounts);
}

}  // namespace game
