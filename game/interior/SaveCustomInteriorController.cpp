/*
 * Gives the saved sets one place to reach the interior shop and the name input. The actions call
 * Find first, so they also work before Start, and they do nothing when the part they need is not
 * found.
 */
#include "game/interior/SaveCustomInteriorController.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/interior/CustomInteriorInputName.h"
#include "game/interior/InteriorShopController.h"

namespace game {

void SaveCustomInteriorController::RemapReferences(const engine::CloneMap& map) {
  m_interiorShopController = map.Map(m_interiorShopController.get());
  m_inputUI = map.Map(m_inputUI.get());
}

void SaveCustomInteriorController::Start() { Find(); }

// References already set are kept; the true also finds an input that is still switched off.
void SaveCustomInteriorController::Find() {
  if (!m_interiorShopController) m_interiorShopController = GetComponent<InteriorShopController>();
  if (!m_inputUI) m_inputUI = GetComponentInChildren<CustomInteriorInputName>(true);
}

void SaveCustomInteriorController::Active_InputField(std::function<void(const std::string&)> rename) {
  Find();
  if (m_inputUI) m_inputUI->Active_InputField(std::move(rename));
}

void SaveCustomInteriorController::Open_BuyList(InteriorBuyList::CanInteriorImmeidately_Func callback) {
  Find();
  if (m_interiorShopController) m_interiorShopController->Open_BuyList(std::move(callback));
}

void SaveCustomInteriorController::Rebuild_SetList() {
  Find();
  if (!m_interiorShopController) return;
  // The scroll position has to be stored before Refresh_SetUI rebuilds the list, and is restored
  // last.
  m_interiorShopController->Save_CustomeShopPos();
  m_interiorShopController->Refresh_SetUI();
  m_interiorShopController->Reload_CustomShopPos();
}

}  // namespace game
