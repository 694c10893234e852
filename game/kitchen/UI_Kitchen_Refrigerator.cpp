/*
 * Keeps the ice machine's widget, its item record and the player's money in step when ice is
 * poured or the machine is repaired. m_currentDurability is the widget's copy of the record's
 * endurance and decides whether a tap pours ice or offers a repair. A pour goes through the
 * kitchen screen first and wears the machine once the cup has accepted the ice. Both repair offers
 * end in Repair, with the price worked out again on confirmation.
 */
#include "game/kitchen/UI_Kitchen_Refrigerator.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundResource.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

ItemManager::ItemInfo* Machine() { return ItemManager::instance()->Get_ItemInfo(std::string(UI_Kitchen_Refrigerator::kMachine)); }

void PlaySound(engine::GameObject* go) {
  if (!go) return;
  if (auto* sound = go->GetComponent<SoundResource>()) sound->Play_SFXSound("sfx_clink2");
}

}  // namespace

int UI_Kitchen_Refrigerator::Shop_Price() {
  ItemManager::ItemInfo* machine = Machine();
  if (!machine) return 0;
  const MateriorShopData* row = StoreManager::instance()->Get_MateriorShopData(machine->m_iItemCode);
  if (!row || row->price.empty()) {
    engine::Log::Warning("UI_Kitchen_Refrigerator: no shop price for machine_ice");
    return 0;
  }
  return TableReader::WholeNumber(row->price.front()).value_or(0);
}

// With a use price of 3 and an endurance of 60, the price is 3 * (100 - 60) = 120. The full mark
// is a literal 100 here, so m_maxDurability must stay 100 for the two to agree.
int UI_Kitchen_Refrigerator::Worn_Price(int endurance) {
  ItemManager::ItemInfo* machine = Machine();
  return machine ? machine->m_iUsePrice * (100 - endurance) : 0;
}

void UI_Kitchen_Refrigerator::Init(int durability) {
  m_isUsed = false;
  Set_Gauge(durability);
}

void UI_Kitchen_Refrigerator::Set_Gauge(int durability) {
  // Stored before the widget check, so the tap handlers work from the new value even when no gauge
  // bar is set.
  m_currentDurability = durability;
  if (!m_gaugeBar) return;
  m_gaugeBar->setValue(m_maxDurability > 0 ? static_cast<float>(durability) / static_cast<float>(m_maxDurability) : 0.0f);
  if (engine::RectTransform* fill = m_gaugeBar->fillRect()) {
    if (auto* image = fill->gameObject()->GetComponent<engine::Image>())
      image->color = durability < 1 ? Constant::g_colRed : Constant::g_gaugeGreen;
  }
}

void UI_Kitchen_Refrigerator::OnClick_Ice() {
  if (m_currentDurability < 1) {
    OnClick_Refrigerator();
    return;
  }
  UI_Kitchen* screen = UIManager::instance()->UI_KITCHEN();
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* ice = items->Get_ItemInfo(std::string("Ice"));
  // Refused ice ends here, before any sound or wear, so a tap the cup does not take costs no
  // durability.
  if (!screen || !ice || !screen->DisplaySlot_Clicked(ice)) return;
  PlaySound(m_sound);
  UIManager::instance()->Refresh();
  Set_Gauge(m_currentDurability - m_decreaseAmount);
  screen->Change_ConditionIcon(m_currentDurability);
  ItemManager::ItemInfo* machine = Machine();
  if (machine) {
    items->Change_Enduarance(machine->m_iItemCode, -m_decreaseAmount);
    // Init replaces the value computed above with the record's endurance and clears m_isUsed, so
    // the flag has to be set after this line.
    Init(machine->m_iEnduarance);
  }
  screen->Play_Sound("sfx_clink2");
  m_isUsed = true;
  engine::Log::Info("UI_Kitchen_Refrigerator: ice poured, durability " + std::to_string(m_currentDurability));
}

void UI_Kitchen_Refrigerator::OnClick_Refrigerator() {
  if (TutorialManager::instance()->m_isTuto) return;
  engine::Ref<UI_Kitchen_Refrigerator> self(this);
  PopupManager* popups = PopupManager::instance();
  if (m_currentDurability < 1) {
    popups->Initiate_SimplePopup("simplepopup26", nullptr, [self]() { if (self) self->Repair_Refrigerator(); },
                                 ResourceManager::ATLAS::Icon, "icon_gold", Shop_Price(), "");
  } else if (m_currentDurability < 100) {
    ItemManager::ItemInfo* machine = Machine();
    // Priced from the item record, with the gauge's copy as the fallback. A machine at 100 or more
    // gets no offer.
    const int price = Worn_Price(machine ? machine->m_iEnduarance : m_currentDurability);
    popups->Initiate_SimplePopup("simplepopup25", [self]() { if (self) self->Repair_Refrigerator2(); }, nullptr,
                                 ResourceManager::ATLAS::Icon, "icon_gold", price, "");
  }
}

void UI_Kitchen_Refrigerator::Repair_Refrigerator() { Repair(Shop_Price()); }

void UI_Kitchen_Refrigerator::Repair_Refrigerator2() {
  ItemManager::ItemInfo* machine = Machine();
  Repair(Worn_Price(machine ? machine->m_iEnduarance : m_currentDurability));
}

void UI_Kitchen_Refrigerator::Repair(int price) {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* machine = Machine();
  if (!machine) return;
  // The check stands before every change, so a refused repair leaves endurance, gauge and money as
  // they were. A balance equal to the price is enough.
  if (items->Dollar() < price) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0001");
    return;
  }
  items->Change_Enduarance_Max(machine->m_iItemCode, m_maxDurability);
  // Set_Gauge rather than Init, so m_isUsed survives a repair. It has to precede
  // Change_ConditionIcon, which is handed m_currentDurability.
  Set_Gauge(m_maxDurability);
  UIManager* ui = UIManager::instance();
  if (UI_Kitchen* screen = ui->UI_KITCHEN()) screen->Change_ConditionIcon(m_currentDurability);
  items->Dollar(items->Dollar() - price);
  if (UI_Main* main = ui->UI_MAIN()) main->Instantiate_Toast("Dollar", -price);
  ui->Refresh();
  engine::Log::Info("UI_Kitchen_Refrigerator: repaired for " + std::to_string(price));
}

}  // namespace game
