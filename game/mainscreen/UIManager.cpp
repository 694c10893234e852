/*
 * Finds the screens below it once at start-up, then turns the item balances into display strings
 * and collects the codes of shop items to mark as new.
 */
#include "game/mainscreen/UIManager.h"

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/doll/UI_Doll.h"
#include "game/hall/UI_Title.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Option.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"

namespace game {

void UIManager::Awake() {
  m_mainUI = GetComponentInChildren<UI_Main>(true);
  if (m_mainUI) m_mainUI->m_canOpenInterior = false;
  m_UIDoll = GetComponentInChildren<UI_Doll>(true);
  m_UITitle = GetComponentInChildren<UI_Title>(true);
  m_UI_Option = GetComponentInChildren<UI_Option>(true);
  StoreManager::instance();
  PopupManager::instance();
}

void UIManager::Refresh() {
  ItemManager* items = ItemManager::instance();
  // The amount is held in hundredths, so 123456 is shown as 1,234.56.
  m_strShownDollar = TextFormat::Money(items->Dollar());
  m_strShownHeart = std::to_string(items->Heart());
  ++m_iMoneyRefreshCount;
  engine::Log::Info("UIManager: money display " + m_strShownDollar + " / " + m_strShownHeart);
}

// Codes are appended without a duplicate check, so an item reported twice is listed twice.
void UIManager::SetActive_NewIcon_inStore(int itemCode) { m_newInStore.push_back(itemCode); }

}  // namespace game
