/*
 * Drives the roasting machine's panel: its on/off switch, its durability gauge and its repair for
 * hearts. Refresh copies the item's endurance into m_currentDurability, which the gauge, the
 * repair price and the click handlers then read, so it must run after the item's endurance changes
 * elsewhere. A switch click is passed on to the roasting screen, while a click on the machine
 * opens a popup whose callback does the repair.
 */
#include "game/kitchen/UI_Roasting_Machine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/UIManager.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {
ItemManager::ItemInfo* Machine() { return ItemManager::instance()->Get_ItemInfo(std::string(UI_Roasting_Machine::kMachine)); }
}  // namespace

int UI_Roasting_Machine::Repair_Price(int endurance) {
  if (endurance < 1) return kBrokenRepairPrice;
  if (endurance >= m_maxDurability) return 0;
  // Integer division starts a new heart at each full 200 points missing: 199 missing cost 1, 200
  // cost 2.
  return (m_maxDurability - endurance) / 200 + 1;
}

int UI_Roasting_Machine::Endurance_After_Stop(int endurance, int count, int done) {
  // Gives back the endurance of the items not roasted: 10 ordered with 4 done return 6 * 15 = 90,
  // capped at the maximum.
  const int back = std::min(UI_Roasting::m_reduction * std::max(0, count - done), m_maxDurability);
  return std::min(std::max(0, endurance) + back, m_maxDurability);
}

void UI_Roasting_Machine::Init_Text() {
  if (!m_machineText) return;
  if (ItemManager::ItemInfo* machine = Machine()) m_machineText->text = machine->m_strKorName;
}

void UI_Roasting_Machine::Refresh() {
  ItemManager::ItemInfo* machine = Machine();
  // A missing machine or a negative endurance counts as 0, which turns the gauge red.
  m_currentDurability = machine ? std::max(0, machine->m_iEnduarance) : 0;
  Set_Gauge();
}

void UI_Roasting_Machine::Set_Gauge() {
  const float value = static_cast<float>(m_currentDurability) / static_cast<float>(m_maxDurability);
  if (m_gaugeBar) m_gaugeBar->setValue(value);
  if (m_gaugeImage) {
    if (auto* image = m_gaugeImage->GetComponent<engine::Image>())
      image->color = value <= 0.0f ? Constant::g_colRed : Constant::g_gaugeGreen;
  }
  if (m_text) m_text->text = std::to_string(m_currentDurability);
}

// Does not notify the roasting screen, so Init can set the switch without triggering Change_State.
void UI_Roasting_Machine::Set_Switch(bool on) {
  m_isUse = on;
  if (m_switchOn) m_switchOn->SetActive(on);
  if (m_switchOff) m_switchOff->SetActive(!on);
}

void UI_Roasting_Machine::Init(bool on) {
  Set_Switch(on);
  Refresh();
}

void UI_Roasting_Machine::Set_Active(bool shown) { gameObject()->SetActive(shown); }

void UI_Roasting_Machine::OnClick_Switch() {
  if (!m_canSwitch) {
    PopupManager* popups = PopupManager::instance();
    popups->Initiate_ToastPopup(popups->GetOutputContext("toast_0206"));
    return;
  }
  Set_Switch(!m_isUse);
  // Called last, so m_isUse already holds the new side when the screen reacts.
  if (m_ui) m_ui->Change_State();
}

void UI_Roasting_Machine::OnClick_Machine() {
  const int e = m_currentDurability;
  if (e >= m_maxDurability) return;
  engine::Ref<UI_Roasting_Machine> self(this);
  // The popup may call this after the widget is gone, hence the test of self.
  auto repair = [self]() { if (self) self->Repair_Machine(); };
  PopupManager* popups = PopupManager::instance();
  if (e < 1)
    popups->Initiate_SimplePopup("simplepopup33", nullptr, repair, ResourceManager::ATLAS::Icon, "icon_heart",
                                 kBrokenRepairPrice, "");
  else
    popups->Initiate_SimplePopup("simplepopup32", repair, nullptr, ResourceManager::ATLAS::Icon, "icon_heart",
                                 Repair_Price(e), "");
}

void UI_Roasting_Machine::Repair_Machine() {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* machine = Machine();
  const int e = m_currentDurability;
  const int price = Repair_Price(e);
  // Hearts are checked here, at confirmation; on refusal nothing is charged and only the gauge is
  // redrawn.
  if (!machine || e >= m_maxDurability || items->Heart() < price) {
    Set_Gauge();
    return;
  }
  items->Change_Enduarance(machine->m_iItemCode, m_maxDurability - std::max(0, machine->m_iEnduarance));
  // The price was worked out above from the old durability; after this line Repair_Price would
  // give 0.
  m_currentDurability = m_maxDurability;
  items->Heart(items->Heart() - price);
  UIManager* ui = UIManager::instance();
  if (UI_Main* main = ui->UI_MAIN()) main->Instantiate_Toast("Heart", -price);
  ui->Refresh();
  PopupManager::instance()->Initiate_GettingPopup(PopupManager::instance()->GetOutputContext("system_0049"), "system_0042",
                                                  machine->m_iItemCode, PopupNotice::POPUP_TYPE::NORMAL);
  engine::Log::Info("UI_Roasting_Machine: repaired for " + std::to_string(price) + " hearts");
  Set_Gauge();
}

}  // namespace game
