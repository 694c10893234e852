/*
 * Lets a helper doll turn the wheel. While a run is set up by hand, a tap works the picker, and
 * the choice passes through Select_Doll, Add_Item and CheckAndStart_Spin to SpinRun; other taps
 * offer to stop the helper. The parked doll's key lives in the static UI_Spinning::m_spinDollCode,
 * which the slot copies after a start and reads again when stopping.
 */
#include "game/doll/Button_SpinnDollAdd.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/doll/DollShelf.h"
#include "game/doll/SpinDolls.h"
#include "game/doll/SpinRun.h"
#include "game/doll/SpinTimes.h"
#include "game/doll/UI_Spinning.h"
#include "game/popup/PopupManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/SelectScroll_ItemDoll.h"

namespace game {

void Button_SpinnDollAdd::Init(const std::string& dollKey) {
  UI_Spinning* ui = Init_Component();
  m_isItemHere = true;
  m_code = dollKey;
  std::shared_ptr<SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(dollKey);
  if (!ui) return;
  // The doll is shown seated when no run is set up, when the key has no saved doll, or when its
  // hit points are negative. During a run a doll with 0 hit points is therefore still shown
  // spinning, and one with -1 is seated.
  if (!ui->IsSpinning() || !doll || doll->m_hp < 0) {
    ui->Set_SpinDollSit(dollKey);
  } else {
    ui->Set_SpinDoll();
    ui->Set_Gauge(dollKey);
  }
}

void Button_SpinnDollAdd::OnClick() {
  UI_Spinning* ui = Init_Component();
  if (!ui) return;
  if (!ui->IsSpinning()) {
    // A helper can still be parked when no run is set up, so the tap leads to the question here
    // too; it is not asked if no doll is parked.
    Display_StopHelpDoll();
  } else if (!ui->IsAuto()) {
    Toggle();
  } else {
    Display_StopHelpDoll();
  }
}

void Button_SpinnDollAdd::Set_Select() {
  if (m_isItemHere) return;
  m_code.clear();
  // Fills both lists, which Add_Item by code later reads with one shared index.
  SpinDolls::Helper_Keys(m_dollKeys, m_dollCode);
  SelectScroll_ItemDoll* picker = Picker();
  if (m_dollKeys.empty() || !picker) {
    Disable_Scroll();
    PopupManager::instance()->Initiate_ToastPopup("toast_0204");
    return;
  }
  engine::Ref<Button_SpinnDollAdd> self(this);
  picker->Initialize({}, m_dollKeys, [self](const std::string& key) {
    if (self) self->Select_Doll(key);
  });
  picker->Set_Index(m_code);
}

void Button_SpinnDollAdd::Select_Doll(const std::string& shelfKey) {
  if (shelfKey.empty()) return;
  if (!Check_DollHP(SpinTimes::kHelperHp, shelfKey)) return;
  Add_Item(shelfKey);
  Disable_Scroll();
  UI_Spinning* ui = GetComponentInParent<UI_Spinning>(true);
  if (ui && ui->IsSpinning() && TutorialManager::instance()->m_isTuto) TutorialManager::instance()->Select_Doll();
}

void Button_SpinnDollAdd::Add_Item(const std::string& shelfKey) {
  m_code = shelfKey;
  // Select_Doll has tested this already, but the overload taking a set code comes here directly.
  if (!Check_DollHP(SpinTimes::kHelperHp, shelfKey)) return;
  std::shared_ptr<SaveDollInfo> doll = SpinDolls::Parked(shelfKey);
  // The set code is read before the start, while the doll can still be found by the key given; a
  // successful start replaces m_code with the parked key.
  m_itemCode = doll ? DollShelf::SetCode(*doll) : 0;
  // A refused start takes back the key and code written above, so the slot does not look chosen.
  if (!CheckAndStart_Spin(shelfKey, 1)) {
    m_code.clear();
    m_itemCode = 0;
    return;
  }
  m_isItemHere = true;
}

void Button_SpinnDollAdd::Add_Item(int itemCode) {
  // Stops at the shorter of the two lists, and if two dolls share a set code the earlier one is
  // taken.
  for (size_t i = 0; i < m_dollCode.size() && i < m_dollKeys.size(); ++i) {
    if (m_dollCode[i] == itemCode) {
      Add_Item(m_dollKeys[i]);
      return;
    }
  }
  engine::Log::Info("Button_SpinnDollAdd: no offered doll has the set code " + std::to_string(itemCode));
}

bool Button_SpinnDollAdd::Check_DollHP(int amount, const std::string& dollKey) {
  std::shared_ptr<SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(dollKey);
  // A key without a saved doll is refused with the same toast as a weak doll. For an amount of 5,
  // a doll with 5 hit points passes and one with 4 does not.
  if (doll && doll->m_hp >= amount) return true;
  PopupManager::instance()->Initiate_ToastPopup("toast_0205");
  return false;
}

void Button_SpinnDollAdd::Set_ItemDoll(int itemCode) {
  m_itemCode = itemCode;
  m_isItemHere = true;
}

bool Button_SpinnDollAdd::CheckAndStart_Spin(const std::string& dollKey, int count) {
  UI_Spinning* ui = Init_Component();
  if (!ui || !SpinRun::Start_Helper(*ui, dollKey, count)) return false;
  // The slot follows the key the run parked the doll under, since dollKey named its place before
  // the start.
  m_code = UI_Spinning::m_spinDollCode;
  m_isItemHere = true;
  Set_SpinDoll(count);
  return true;
}

float Button_SpinnDollAdd::Get_NewTime(int count) {
  UI_Spinning* ui = Init_Component();
  // Without a screen the time is worked out for an empty gauge.
  return SpinTimes::HelperTime(count, ui ? ui->Get_GuagePercent() : 0.0f);
}

void Button_SpinnDollAdd::Set_SpinDoll(int /*count*/) {
  // The run has parked and paid the doll already; the screen only shows it at the wheel.
  if (UI_Spinning* ui = Init_Component()) ui->Set_SpinDoll();
}

void Button_SpinnDollAdd::Display_StopHelpDoll() {
  if (!SpinDolls::IsParked(UI_Spinning::m_spinDollCode)) return;
  // The popup can outlast the slot, so both answers test the reference before using it.
  engine::Ref<Button_SpinnDollAdd> self(this);
  PopupManager::instance()->Initiate_SimplePopup(
      kStopPopup, [self]() { if (self) self->Stop_HelpDoll(); }, [self]() { if (self) self->Start_ColliderTick(); },
      ResourceManager::ATLAS::Icon, "", 0, std::string());
}

void Button_SpinnDollAdd::Stop_HelpDoll() {
  UI_Spinning* ui = Init_Component();
  if (!ui) return;
  // A helper kept parked after its run (no shelf key was free then) goes back by the same answer.
  if (ui->IsAuto()) SpinRun::Stop(*ui);
  else SpinRun::Take_Back(*ui, UI_Spinning::m_spinDollCode);
}

void Button_SpinnDollAdd::Start_ColliderTick() {
  // The run goes on; the wheel keeps its own touch area.
  engine::Log::Info("Button_SpinnDollAdd: the helper keeps spinning");
}

void Button_SpinnDollAdd::Enable_Slider(bool on) {
  if (UI_Spinning* ui = Init_Component()) ui->Enable_SpinnSlider(on);
}

}  // namespace game
