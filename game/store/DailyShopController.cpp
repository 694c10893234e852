/*
 * Takes the bought daily items away once the device's local date differs from the saved one, which
 * makes them buyable again. Enable_InfoText triggers that check when the tab opens. Initialize
 * must have supplied the item codes by then, or the new day is saved with nothing removed.
 */
#include "game/store/DailyShopController.h"

#include <algorithm>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/popup/PopupManager.h"

namespace game {

void DailyShopController::Initialize(std::vector<int> dailyCodes) {
  if (m_infoText) m_infoText->text = PopupManager::instance()->GetOutputContext("toast_0296");
  Init_ItemCodeList(std::move(dailyCodes));
}

void DailyShopController::Enable_InfoText() {
  if (m_infoObj) m_infoObj->SetActive(true);
  CheckAndRefresh_Date();
}

void DailyShopController::Disable_InfoText() {
  if (m_infoObj) m_infoObj->SetActive(false);
}

void DailyShopController::CheckAndRefresh_Date() {
  const std::string saved = Get_SaveTime();
  const std::string today = Get_CurrentTime();
  // Only equality is tested, so a saved date earlier or later than today both count as a new day.
  if (saved == today) return;
  Refresh_Items();
  SaveManager::instance()->Save_GeneralInfo(m_dateKey, today);
  engine::Log::Info("DailyShopController: a new day " + today);
}

void DailyShopController::Refresh_Items() {
  ItemManager* items = ItemManager::instance();
  for (int code : m_itemCodes) {
    ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    // Removes the whole count, not one copy, since Can_BuyDailyItem needs it below 1. Codes
    // without an item are skipped.
    if (info && info->m_iItemCount > 0) items->Remove_Item(info, info->m_iItemCount);
  }
}

std::string DailyShopController::Get_SaveTime() { return SaveManager::instance()->Get_GeneralInfo(m_dateKey); }

std::string DailyShopController::Get_CurrentTime() { return TextFormat::FormatDate(engine::DeviceClock::LocalNow(), "yyyyMMdd"); }

bool DailyShopController::Is_DailyItem(int code) const {
  return std::find(m_itemCodes.begin(), m_itemCodes.end(), code) != m_itemCodes.end();
}

bool DailyShopController::Can_BuyDailyItem(int code) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
  // Holding a copy is what marks the item as bought for the day.
  return info && info->m_iItemCount < 1;
}

}  // namespace game
