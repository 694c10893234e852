/*
 * Keeps one quest's progress and pays its reward once. Initalize must run first, since it pairs
 * the row with the saved record; Check_Count then raises the count, and Clear turns a full count
 * into the reward. Each change of count or claim is saved as it happens.
 */
#include "game/events/MiniQuest_QuestData.h"

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/events/MiniQuestController.h"
#include "game/popup/PopupManager.h"

namespace game {

void MiniQuest_QuestData::Initalize(const std::string& key, const Database_MiniQuest::MiniGameQuestData& row) {
  m_data = row;
  m_saveInfo = SaveManager::instance()->Get_MiniQuestInfo(key);
  // A record written before under another key text still belongs to this quest.
  m_saveInfo.m_code = key;
}

void MiniQuest_QuestData::Check_Count(const std::string& itemName, int count) {
  // After the claim the count is frozen. Before it nothing caps the count: with 4 of 5 served, a
  // batch of 3 stores 7, and Can_Clear holds from 5 upward.
  if (m_saveInfo.m_clearCount >= 1) return;
  const bool counts = itemName == m_data.m_conditionItem ||
                      MiniQuestController::instance()->Check_IsTeaMat(m_data.m_conditionItem, itemName);
  if (!counts) return;
  m_saveInfo.m_count += count;
  SaveManager::instance()->Save_MiniQuest(m_saveInfo);
}

bool MiniQuest_QuestData::Clear() {
  if (!Can_Clear() || m_saveInfo.m_clearCount >= 1) return false;
  m_saveInfo.m_clearCount += 1;
  // The claim is saved before the reward is handed out, so a repeated call finds m_clearCount at 1
  // and pays nothing.
  SaveManager::instance()->Save_MiniQuest(m_saveInfo);
  Recive_Reward();
  engine::Log::Info("MiniQuest: " + m_data.m_code + " claimed");
  return true;
}

void MiniQuest_QuestData::Recive_Reward() {
  ItemManager::ItemInfo* reward = ItemManager::instance()->Get_ItemInfo(m_data.m_rewardItem);
  if (!reward) {
    engine::Log::Warning("MiniQuest: the reward " + m_data.m_rewardItem + " of " + m_data.m_code + " is not in the catalogue");
    return;
  }
  ItemManager::instance()->Add_Item(reward->m_iItemCode, m_data.m_rewardCount);
  PopupManager* popups = PopupManager::instance();
  // The popup says what came and how much (gold as money, "1.50").
  popups->Initiate_GettingPopup(popups->GetOutputContext("system_0156"), "system_0233", reward->m_iItemCode, PopupNotice::POPUP_TYPE::NORMAL);
  popups->Set_GettingCounts({m_data.m_rewardCount});
}

}  // namespace game
