/*
 * Adds a special doll to the run and draws it on the small shelf. Set_Select fills the picker,
 * Select_Doll tests the chosen doll, and Add_Item offers it to SpinRun; Init shows the doll and
 * hides the slot's button once SpinRun has accepted it.
 */
#include "game/doll/Button_BuffDollAdd.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/SaveManager.h"
#include "game/doll/SpinDolls.h"
#include "game/doll/SpinRun.h"
#include "game/doll/SpinTimes.h"
#include "game/doll/UI_Spinning.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/Item_UI_Doll.h"
#include "game/widgets/SelectScroll_ItemDoll.h"

namespace game {

void Button_BuffDollAdd::Init(const std::string& dollKey) {
  UI_Spinning* ui = Init_Component();
  m_isItemHere = true;
  m_code = dollKey;
  if (ui) {
    ui->Set_BuffDoll();
    ui->Set_Gauge(dollKey);
  }
  if (m_doll) {
    m_doll->gameObject()->SetActive(true);
    m_doll->Initialize_specialDoll(dollKey, nullptr, true);
  }
  Disable_This();
}

void Button_BuffDollAdd::Set_Select() {
  m_code.clear();
  UI_Spinning* ui = Init_Component();
  const std::vector<std::string> keys = SpinDolls::Special_Keys(ui ? ui->Get_DollCode() : "");
  SelectScroll_ItemDoll* picker = Picker();
  if (keys.empty() || !picker) {
    // Toggle has already opened the picker when it calls this method, so with nothing to offer it
    // must be closed again.
    Disable_Scroll();
    PopupManager::instance()->Initiate_ToastPopup("system_0152");
    return;
  }
  // The picker keeps the callback, so it holds a reference that can be tested instead of a bare
  // this.
  engine::Ref<Button_BuffDollAdd> self(this);
  picker->Initialize({}, keys, [self](const std::string& key) {
    if (self) self->Select_Doll(key);
  });
  picker->Set_Index(m_code);
}

void Button_BuffDollAdd::Select_Doll(const std::string& shelfKey) {
  if (shelfKey.empty()) return;
  std::shared_ptr<SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(shelfKey);
  if (!doll || doll->m_hp < SpinTimes::kBuffHp) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0205");
    return;
  }
  Add_Item(shelfKey);
  Disable_Scroll();
}

void Button_BuffDollAdd::Add_Item(const std::string& shelfKey) {
  UI_Spinning* ui = Init_Component();
  if (!ui || !SpinRun::Add_Buff(*ui, shelfKey)) return;
  // The key is taken from the screen and not from shelfKey, because an accepted doll is parked
  // under a spinning key.
  m_code = UI_Spinning::m_buffDollCode;
  m_isItemHere = true;
  Init(m_code);
}

void Button_BuffDollAdd::Reset() {
  Button_DollAdd::Reset();
  if (m_doll) m_doll->gameObject()->SetActive(false);
}

}  // namespace game
