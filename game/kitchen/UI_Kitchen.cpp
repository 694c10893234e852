#include "game/kitchen/UI_Kitchen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/ItemData_Tea.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/hall/Inventory.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/KitchenLayout.h"
#include "game/kitchen/Kitchen_Manufactory.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"

namespace game {

void UI_Kitchen::Awake() {
  if (!m_kitchen_Manufactory) KitchenLayout::Build_Screen(this);
}

void UI_Kitchen::Start() {
  KitchenLayout::Ensure_Area(this);
  if (m_cookingButtonText) m_cookingButtonText->text = PopupManager::instance()->GetOutputContext("system_0413");
  const std::string shown = SaveManager::instance()->Get_GeneralInfo("DisplayText");
  m_isDisplayText = shown.empty() || shown == "True";
  Set_Texts();
}

void UI_Kitchen::OnEnable() {
  if (m_wash) m_wash->SetActive(false);
}

bool UI_Kitchen::Manufactory_Active() const {
  return m_kitchen_Manufactory && m_kitchen_Manufactory->gameObject()->activeInHierarchy();
}

void UI_Kitchen::OnButtonCooking() {
  Inventory* tray = Inventory::Find();
  if (tray->Inventory_Full()) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0008");
    if (m_wash) m_wash->SetActive(true);
    return;
  }
  if (!m_kitchen_Manufactory) return;
  const std::optional<int> tea = m_kitchen_Manufactory->Find_Beverage();
  if (!tea) return;
  const ItemData_Tea made(*tea, m_kitchen_Manufactory->CUPCODE().value_or(0));
  m_kitchen_Manufactory->Reset_Manufactory();
  if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Reset_Display();
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(true);
  tray->Inventory_Add(made, ItemManager::CATEGORY::Tea);
  SaveManager::instance()->Save_KichenManufactoryInfo(0, {0, 0, 0, 0, 0});
  engine::Log::Info("UI_Kitchen: cooked tea " + std::to_string(*tea));
}

bool UI_Kitchen::DisplaySlot_Clicked(Item_DisplaySlot* slot) {
  return m_kitchen_Manufactory && m_kitchen_Manufactory->DisplaySlot_Clicked(slot);
}

bool UI_Kitchen::DisplaySlot_Clicked(ItemManager::ItemInfo* info) {
  return m_kitchen_Manufactory && m_kitchen_Manufactory->DisplaySlot_Clicked(info);
}

bool UI_Kitchen::Manufactory_Contain(int itemCode) const {
  return m_kitchen_Manufactory && m_kitchen_Manufactory->Manufactory_Contain(itemCode);
}

void UI_Kitchen::Initialize_Recipe(const Area_Kitchen::RecipeMap& recipes) {
  if (m_kitchen_Manufactory) m_kitchen_Manufactory->Initialize_Recipe(recipes);
}

void UI_Kitchen::Reset_Manufactort() {
  if (m_kitchen_Manufactory) m_kitchen_Manufactory->Reset_Manufactory();
}

void UI_Kitchen::Setup_Manufactory() {
  if (m_kitchen_Manufactory) m_kitchen_Manufactory->Initialize();
}

void UI_Kitchen::Instantiate_Toast(const std::string& type, int amount) {
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast(type, amount);
}

void UI_Kitchen::OnClick_TextButton() {
  m_isDisplayText = !m_isDisplayText;
  SaveManager::instance()->Save_GeneralInfo("DisplayText", m_isDisplayText ? "True" : "False");
  Set_Texts();
}

void UI_Kitchen::Set_Texts() {
  if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Set_NameDisplay(m_isDisplayText);
}

void UI_Kitchen::Refrigerator_On() {
  if (m_refrigerator_On) m_refrigerator_On->SetActive(true);
  if (m_refrigerator_Off) m_refrigerator_Off->SetActive(false);
}

void UI_Kitchen::Refrigerator_Off() {
  if (m_refrigerator_On) m_refrigerator_On->SetActive(false);
  if (m_refrigerator_Off) m_refrigerator_Off->SetActive(true);
}

void UI_Kitchen::Set_RelocateMode() {
  if (UIManager::instance()->IsTutorialActive()) return;
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  if (!kitchen) return;
  const bool on = kitchen->Set_RelocateMode();
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(!on);
  engine::Log::Info(std::string("UI_Kitchen: relocate mode ") + (on ? "on" : "off"));
}

}  // namespace game
