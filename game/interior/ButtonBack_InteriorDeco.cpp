#include "game/interior/ButtonBack_InteriorDeco.h"

#include "engine/core/GameObject.h"
#include "game/interior/InteriorBuyList.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/InteriorModeUI.h"
#include "game/interior/InteriorShopController.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"

namespace game {

void ButtonBack_InteriorDeco::Update() {
  // The key first: the rest is asked only on the frame it is released.
  PopupManager* popups = PopupManager::instance();
  if (!popups->BackKeyUp()) return;
  InteriorManager* manager = InteriorManager::instance();
  if (!manager->MODE()) return;
  if (InteriorModeUI* screen = manager->m_screen.get()) {
    if (screen->m_buyList && screen->m_buyList->IsOpen()) return;
    // So do the package popups and the set name input.
    if (screen->m_shops && screen->m_shops->Popup_Open()) return;
  }
  if (!popups->IsTurnOff_All()) return;
  popups->Take_BackKey();
  StoreManager::instance()->OnClick_Cancle();
}

}  // namespace game
