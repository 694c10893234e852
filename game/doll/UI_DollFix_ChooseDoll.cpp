/*
 * Connects the repair screen to its doll picker: a press gathers worn shelf dolls and owned Repair
 * items, opens the picker on them, and hands the pick to UI_DollFix. The materials area is hidden
 * while the picker is open and comes back through its end callback.
 */
#include "game/doll/UI_DollFix_ChooseDoll.h"

#include <memory>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/core/SaveManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollFixRepair.h"
#include "game/doll/DollObject.h"
#include "game/doll/UI_DollFix.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/SelectScroll_DollFix.h"

namespace game {

void UI_DollFix_ChooseDoll::RemapReferences(const engine::CloneMap& map) {
  m_ui = map.Map(m_ui.get());
  m_scroll = map.Map(m_scroll.get());
}

void UI_DollFix_ChooseDoll::Init_Component() {
  if (!m_ui) m_ui = GetComponentInParent<UI_DollFix>(true);
  // Marked as done only once a scroll exists, so a later press can still hook up the callbacks.
  if (m_isInit || !m_scroll) return;
  m_isInit = true;
  engine::Ref<UI_DollFix_ChooseDoll> self(this);
  m_scroll->m_func_doll = [self](const std::string& key) { if (self) self->Select_Doll(key); };
  m_scroll->m_func = [self](int code) { if (self) self->Select_Doll(code); };
  m_scroll->m_endFunc = [self]() { if (self) self->End_Func(); };
}

bool UI_DollFix_ChooseDoll::Init() {
  auto* workshop = dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
  m_currentCodeList = workshop ? DollFixRepair::Worn_Keys(workshop->Get_SpecialDollKey_inShelf()) : std::vector<std::string>{};
  m_currentItemList = DollFixRepair::Owned_RepairItems();
  if (m_currentCodeList.empty() && m_currentItemList.empty()) {
    PopupManager::instance()->Initiate_ToastPopup("dollfix_toast_nodoll");
    return false;
  }
  return true;
}

void UI_DollFix_ChooseDoll::OnClick_AddIcon() {
  Init_Component();
  // Init runs before anything is hidden, so with nothing to repair the toast appears and the
  // materials area stays in view.
  if (!m_ui || !m_scroll || !Init()) return;
  if (m_ui->m_threadChoose) m_ui->m_threadChoose->SetActive(false);
  m_scroll->Initialize(m_currentCodeList, m_currentItemList);
  m_scroll->Set_Index(m_ui->Get_Code());
}

void UI_DollFix_ChooseDoll::Select_Doll(const std::string& key) {
  if (key.empty() || !m_ui) return;
  std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(key);
  if (!doll) return;
  m_ui->Init_DollFixUI(key, doll->m_hp, DollObject::m_dollMaxHP);
}

void UI_DollFix_ChooseDoll::Select_Doll(int itemCode) {
  if (itemCode <= 0 || !m_ui) return;
  // A Repair item has no saved hit points and is treated as fully worn: 0 gives an empty bar and
  // the need for 0 hit points.
  m_ui->Init_DollFixUI(itemCode, 0, DollObject::m_dollMaxHP);
}

void UI_DollFix_ChooseDoll::End_Func() {
  if (m_ui && m_ui->m_threadChoose) m_ui->m_threadChoose->SetActive(true);
}

}  // namespace game
