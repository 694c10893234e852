/*
 * Handles a tap on the wash button: a selected tray item is thrown away first, without one the cup
 * panel is reset, and tutorial progress can block both.
 */
#include "game/kitchen/UI_Kitchen_Wash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/UIManager.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void UI_Kitchen_Wash::Start() {
  m_areaKitchen = Area_Kitchen::Get();
  if (auto* button = GetComponent<engine::Button>()) {
    engine::Ref<UI_Kitchen_Wash> self(this);
    button->onClick.AddListener([self]() { if (self) self->OnClick(); });
  }
}

void UI_Kitchen_Wash::OnClick() {
  TutorialManager* tuto = TutorialManager::instance();
  UIManager* ui = UIManager::instance();
  // Two separate tutorial gates: this one blocks an index above 6, so 6 itself still passes, and
  // the next blocks stages before kWashStage.
  if (tuto->m_isTuto && tuto->m_index > 6) return;
  if (ui->IsTutorialActive()) {
    Tutorial* screen = ui->UI_TUTO();
    if (screen && screen->CurrentStage() < Tutorial::kWashStage) return;
  }
  UI_Main* main = ui->UI_MAIN();
  if (main && main->Get_InventorySelect()) {
    QuestManager::instance()->EventQuestController().SetCondition_CurrentEventQuest("icon_wash", 1);
    main->Inventory_Select_Empty();
    if (tuto->m_isTuto) tuto->After_Wash();
    engine::Log::Info("UI_Kitchen_Wash: tray item washed");
    return;
  }
  UI_Kitchen* kitchen = ui->UI_KITCHEN();
  // The toast appears when the cup panel is inactive or there is no kitchen screen; the reset
  // below does not depend on the panel being active.
  if (!(kitchen && kitchen->Manufactory_Active())) PopupManager::instance()->Initiate_ToastPopup("toast_0158");
  if (kitchen) kitchen->Reset_Manufactort();
}

}  // namespace game
