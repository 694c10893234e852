/*
 * Holds the doll picked for the next run and lets the start button work only once there is one.
 * OnClick_Add gathers the eligible dolls and opens the picker, whose callback leads to
 * Select_Doll; that stores the key here and passes it to the controller. Init_DollSelect drops the
 * choice again, so each return to the ready screen asks for a new pick.
 */
#include "game/events/UI_MiniGame_DollSelect.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollMake.h"
#include "game/events/MiniGameController.h"
#include "game/events/MiniGameTexts.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/Item_UI_Doll.h"
#include "game/widgets/SelectScroll_ItemDoll.h"

namespace game {

std::vector<std::string> UI_MiniGame_DollSelect::Offered_Dolls() {
  std::vector<std::string> keys;
  auto* workshop = dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
  // The cast gives null if the area is absent or of another type; the caller then sees an empty
  // list, the same as when no doll qualifies.
  if (!workshop) return keys;
  SaveManager* save = SaveManager::instance();
  for (const std::string& key : workshop->Get_SpecialDollKey_inShelf()) {
    std::shared_ptr<SaveManager::SaveDollInfo> doll = save->Get_SaveDollInfo(key);
    // A shelf key with no saved doll behind it is passed over, as is a doll that JudgeSetDoll does
    // not rate above zero.
    if (doll && UI_DollMake::JudgeSetDoll(*doll) > 0) keys.push_back(key);
  }
  return keys;
}

void UI_MiniGame_DollSelect::Init_DollSelect() {
  gameObject()->SetActive(true);
  if (m_dollSilhouette) m_dollSilhouette->SetActive(true);
  if (m_doll) m_doll->gameObject()->SetActive(false);
  if (m_itemCountText) m_itemCountText->text = std::to_string(MiniGameController::m_useItemCount);
  // The empty code is what makes OnClick_Start do nothing; the "button_null" style below only
  // shows that state.
  m_currentDollCode.clear();
  if (m_button) m_button->Initiate(PopupManager::instance()->GetOutputContext(MiniGameTexts::kStart), "", "button_null", "");
}

void UI_MiniGame_DollSelect::OnClick_Add() {
  const std::vector<std::string> keys = Offered_Dolls();
  // With nothing to offer, the player gets a toast and is moved to the doll-making area with its
  // panel open, and the runner's own window is closed through the controller.
  if (keys.empty()) {
    PopupManager::instance()->Initiate_ToastPopup("system_0152");
    AreaManager::instance()->Change_Area(AreaManager::Area_Flag::Doll_Create);
    if (UI_Doll* doll = UIManager::instance()->UI_DOLL(); doll && doll->m_dollMakeUI) doll->m_dollMakeUI->SetActive(true);
    if (m_controller) m_controller->Disable_UI();
    return;
  }
  if (!m_scroll_doll) return;
  // The picker keeps the callback beyond this call, so it carries a Ref and tests it before use
  // rather than relying on a bare this.
  engine::Ref<UI_MiniGame_DollSelect> self(this);
  m_scroll_doll->Initialize({}, keys, [self](const std::string& key) {
    if (self) self->Select_Doll(key);
  });
  m_scroll_doll->MoveDirectIndex(0);
  m_scroll_doll->SetText();
}

void UI_MiniGame_DollSelect::Select_Doll(const std::string& key) {
  // An empty key leaves the earlier choice, the shown doll and the button as they were.
  if (key.empty()) return;
  m_currentDollCode = key;
  if (m_doll) {
    m_doll->gameObject()->SetActive(true);
    m_doll->Initialize_specialDoll(key, nullptr, false);
  }
  if (m_dollSilhouette) m_dollSilhouette->SetActive(false);
  if (m_button) m_button->Initiate(PopupManager::instance()->GetOutputContext(MiniGameTexts::kStart), "", "button_green", "");
  if (m_controller) m_controller->Set_DollCode(key);
  // The choice made, the picker steps aside for the start button.
  if (m_scroll_doll) m_scroll_doll->Disable_Scroll();
}

void UI_MiniGame_DollSelect::OnClick_Start() {
  if (m_currentDollCode.empty() || !m_controller) return;
  m_controller->Start_MiniGame();
}

}  // namespace game
