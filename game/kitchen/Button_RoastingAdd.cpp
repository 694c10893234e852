/*
 * Moves one chosen item between the picker, the pot and the roasting screen. OnClick either takes
 * the present item out or toggles the picker; Set_Select fills the picker, whose choice comes back
 * through Select_Threat to Add_Item. m_itemCode and m_isItemHere change together, and the icon
 * methods also tell the screen whether a roast can be started.
 */
#include "game/kitchen/Button_RoastingAdd.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/data/DataBaseManager.h"
#include "game/kitchen/RoastingPot.h"
#include "game/kitchen/SelectScroll_Roasting.h"
#include "game/kitchen/Slot_SpinningAdd.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/popup/PopupManager.h"

namespace game {

void Button_RoastingAdd::Awake() {
  if (!m_ui) m_ui = GetComponentInParent<UI_Roasting>(true);
}

bool Button_RoastingAdd::PickerOpen() const { return m_scroll && m_scroll->gameObject()->activeSelf(); }

// Codes below 1 mean an empty pot. The picker ends up closed in both cases.
void Button_RoastingAdd::Init(int itemCode) {
  if (itemCode < 1) {
    m_isItemHere = false;
    m_itemCode = 0;
    SetIcon_PlusMode();
    if (m_itemSlot) m_itemSlot->gameObject()->SetActive(false);
    if (m_pot) m_pot->TurnOff_Tea();
  } else {
    Add_Item(itemCode);
  }
  Set_Scroll(false);
}

// An unknown code returns before anything is changed, so an item already in the pot stays there.
void Button_RoastingAdd::Add_Item(int itemCode) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!info) return;
  m_isItemHere = true;
  m_itemCode = itemCode;
  if (m_itemSlot) {
    m_itemSlot->gameObject()->SetActive(true);
    m_itemSlot->Initialize(itemCode);
  }
  if (m_ui) m_ui->Set_ItemCode(itemCode);
  if (m_pot) m_pot->TurnOn_Tea(itemCode);
  SetIcon_Reset();
}

void Button_RoastingAdd::OnClick() {
  // Taps are ignored while a roast runs, so its item cannot be taken out or swapped.
  if (m_ui && m_ui->IsRoasting()) return;
  if (m_isItemHere) {
    SetIcon_PlusMode();
    if (m_pot) m_pot->TurnOff_Tea();
    m_itemCode = 0;
    m_isItemHere = false;
    if (m_ui) m_ui->Set_ItemCode(0);
    if (m_itemSlot) m_itemSlot->gameObject()->SetActive(false);
    Set_Scroll(false);
    return;
  }
  if (PickerOpen())
    Set_Scroll(false);
  else
    Set_Select();
}

void Button_RoastingAdd::Set_Select() {
  // Keeps the order of the roastable list and drops what is out of stock: of codes 11 and 12 with
  // 0 and 3 pieces, just 12 is offered.
  std::vector<int> owned;
  ItemManager* items = ItemManager::instance();
  for (int code : DataBaseManager::instance()->Get_RoastingItemCode()) {
    ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    if (info && info->m_iItemCount > 0) owned.push_back(code);
  }
  if (owned.empty()) {
    PopupManager* popups = PopupManager::instance();
    popups->Initiate_ToastPopup(popups->GetOutputContext("toast_0102"));
    Set_Scroll(false);
    return;
  }
  if (!m_scroll) return;
  Set_Scroll(true);
  // The picker keeps this callback and may outlive the button, so it holds a reference that is
  // tested before use instead of a bare this.
  engine::Ref<Button_RoastingAdd> self(this);
  m_scroll->Initialize(owned, [self](int code) { if (self) self->Select_Threat(code); });
}

// The stock is tested again because it may have changed since the picker was filled. A refused
// choice leaves the picker open.
void Button_RoastingAdd::Select_Threat(int itemCode) {
  if (itemCode < 0) return;
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!info || info->m_iItemCount < 1) return;
  Add_Item(itemCode);
  Set_Scroll(false);
}

void Button_RoastingAdd::SetIcon_PlusMode() {
  if (m_buttonImage) {
    m_buttonImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_add");
    m_buttonImage->color = engine::Color::white();
  }
  if (m_ui) m_ui->Set_StartBtnAndSetCount(false);
}

void Button_RoastingAdd::SetIcon_Reset() {
  if (m_buttonImage) {
    m_buttonImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_reset");
    m_buttonImage->color = Constant::g_colRed;
  }
  if (m_ui) m_ui->Set_StartBtnAndSetCount(true);
}

// The item's view is hidden with the basket on as well as off; showing it again is left to
// Add_Item.
void Button_RoastingAdd::TurnOn_basket() {
  if (m_itemSlot) m_itemSlot->gameObject()->SetActive(false);
  if (m_basket) m_basket->SetActive(true);
}

void Button_RoastingAdd::TurnOff_basket() {
  if (m_itemSlot) m_itemSlot->gameObject()->SetActive(false);
  if (m_basket) m_basket->SetActive(false);
}

void Button_RoastingAdd::Set_Scroll(bool shown) {
  if (m_scroll) m_scroll->gameObject()->SetActive(shown);
}

}  // namespace game
