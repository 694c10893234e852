/*
 * Runs the popup in which a helper doll is set to spin several items, and decides whether that
 * spin may start. Display fills the slots from the run on the screen through Init_UI, which ends
 * by setting the count control; the control calls back into Refresh, which redraws the slots, the
 * product, the time and the main button. Later count steps take the same road once
 * Can_IncreaseItem or Can_DecreaseItem has agreed. Check_CanMake judges the control's count
 * against materials and hit points, both on a redraw and when the main button is pressed.
 */
#include "game/doll/PopupSpinningUI.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/doll/Area_Spinning.h"
#include "game/doll/PopupSpinningUI_Add.h"
#include "game/doll/PopupSpinningUI_AddDoll.h"
#include "game/doll/PopupSpinning_SetCount.h"
#include "game/doll/SpinDolls.h"
#include "game/doll/SpinRun.h"
#include "game/doll/SpinTimes.h"
#include "game/doll/UI_Spinning.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {
std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }
void Toast(const char* code) { PopupManager::instance()->Initiate_ToastPopup(Word(code)); }
}  // namespace

void PopupSpinningUI::Update() {
  if (!m_openButton || !m_helperButton) return;
  // It shares its place with the small shelf, which a buff doll left parked keeps in view.
  const bool shelf = m_ui && m_ui->m_shelf && m_ui->m_shelf->activeSelf();
  const bool shown = m_helperButton->activeSelf() && !shelf;
  if (m_openButton->activeSelf() != shown) m_openButton->SetActive(shown);
}

void PopupSpinningUI::Init(UI_Spinning* ui, Area_Spinning* area) {
  m_ui = ui;
  m_area = area;
}

bool PopupSpinningUI::IsShown() const { return m_panel && m_panel->activeInHierarchy(); }

int PopupSpinningUI::Count() const { return m_setCount ? m_setCount->Count() : 1; }

void PopupSpinningUI::Display() {
  if (!m_ui) return;
  if (!m_area) m_area = m_ui->AREA();
  if (!m_area || !m_ui->IsSpinning() || m_ui->IsAuto()) {
    engine::Log::Info("PopupSpinningUI: the count popup opens only on a run by hand");
    return;
  }
  if (m_panel) {
    // The panel comes on before Init_UI, because the check at the end of the filling asks IsShown
    // before it gives the no-helper toast.
    m_panel->SetActive(true);
    // The back key closes it like its cancel button, before anything under it.
    engine::Ref<PopupSpinningUI> self(this);
    PopupManager::instance()->Push_Popup(m_panel.get(), [self]() { if (self) self->OnClick_Back(); });
  }
  // A helper still parked from before stays the choice; otherwise the first set doll of the shelves.
  const std::string key = SpinDolls::IsParked(UI_Spinning::m_spinDollCode) ? UI_Spinning::m_spinDollCode
                                                                           : SpinRun::First_HelperKey(PopupSpinningUI_AddDoll::kMinHp);
  Init_UI(0.0f, m_area->COUNT(), m_ui->m_soulSlot, m_ui->m_threadSlot, key);
}

// The slots are bound before Init_CountUI runs, since the Refresh it sets off reads their item
// codes again and would otherwise redraw the previous ones.
void PopupSpinningUI::Init_UI(float, int count, int oolCode, int threadCode, const std::string& dollKey) {
  if (m_title) m_title->text = Word("system_0198");
  engine::Ref<PopupSpinningUI> self(this);
  auto refresh = [self]() { if (self) self->Refresh_Button(); };
  if (m_thread) m_thread->Init(threadCode, count, refresh);
  if (m_ool) m_ool->Init(oolCode, count, refresh);
  if (m_doll) {
    m_doll->Init(dollKey, refresh);
    // Init redraws with the count the slot had last, so Set_HP follows with the new one.
    m_doll->Set_HP(count);
  }
  Init_RewardThread(count);
  Init_CountUI(count);
}

void PopupSpinningUI::Init_CountUI(int count) {
  if (m_setCount) m_setCount->Init(count);
}

void PopupSpinningUI::Refresh(int count) {
  engine::Ref<PopupSpinningUI> self(this);
  auto refresh = [self]() { if (self) self->Refresh_Button(); };
  if (m_thread) m_thread->Init(m_thread->ItemCode(), count, refresh);
  if (m_ool) m_ool->Init(m_ool->ItemCode(), count, refresh);
  if (m_doll) m_doll->Set_HP(count);
  Init_RewardThread(count);
  if (m_timer) m_timer->text = Word("label_spin_time") + "  " + SetTimerText(static_cast<float>(count) * SpinTimes::kItemTime);
  Refresh_Button();
}

// The product takes its number from Count, not from the argument. In Init_UI that is still the
// control's earlier count, and the redraw that Init_CountUI sets off then writes the new one.
void PopupSpinningUI::Init_RewardThread(int) {
  if (!m_rewardThread || !m_thread || !m_ool || !m_doll) return;
  if (m_thread->ItemCode() <= 0 || m_ool->ItemCode() <= 0 || m_doll->Code().empty()) return;
  const int product = UI_Spinning::Product_Of(m_thread->ItemCode());
  if (product > 0) m_rewardThread->Init(product, Count(), nullptr);
}

void PopupSpinningUI::Refresh_Button() {
  Init_Button(Check_CanMake());
  // Has to follow Init_Button, which writes the usual caption and, as Check_CanMake fails during a
  // run, the grey; an automatic run replaces both.
  if (m_area && m_area->TIME() > 0.0f && m_area->IsAuto()) {
    if (m_buttonText) m_buttonText->text = Word("system_0553");
    if (m_button) m_button->color = Constant::g_colGreen;
  }
}

void PopupSpinningUI::Init_Button(bool active) {
  m_canMake = active;
  if (m_buttonText) m_buttonText->text = Word("system_0199");
  if (m_button) m_button->color = active ? Constant::g_colGreen : Constant::g_colGrey;
}

int PopupSpinningUI::Available(int itemCode) const {
  if (itemCode <= 0) return 0;
  // Placing the second material took the first item's pair for the run already.
  return SpinDolls::Owned(itemCode) + 1;
}

// Gives one reason at most: the first failing test toasts and returns. A running spin and an empty
// material slot fail without a toast. With 4 of the thread owned, Available gives 5, so a count of
// 5 passes the thread test and 6 fails.
bool PopupSpinningUI::Check_CanMake() {
  const int n = Count();
  if (m_area && m_area->TIME() > 0.0f) return false;
  const int thread = m_thread ? m_thread->ItemCode() : 0;
  const int soul = m_ool ? m_ool->ItemCode() : 0;
  if (thread < 1 || soul < 1) return false;
  if (Available(thread) < n) {
    Toast("toast_0241");
    return false;
  }
  if (Available(soul) < n) {
    Toast("toast_0243");
    return false;
  }
  if (m_doll && !m_doll->Code().empty() && m_doll->Is_DollHere()) {
    if (m_doll->HP() >= n * SpinTimes::kHelperHp) return true;
    Toast("toast_0227");
    return false;
  }
  if (IsShown()) Toast("system_0152");
  return false;
}

// The count passed in is the present one, so having exactly that many is too few for a step up:
// with 4 owned, Available gives 5 and the step from 5 to 6 is refused.
bool PopupSpinningUI::Can_IncreaseItem(int count) {
  const int thread = m_thread ? m_thread->ItemCode() : 0;
  const int soul = m_ool ? m_ool->ItemCode() : 0;
  if (thread <= 0 && soul <= 0) return false;
  if (thread <= 0 || Available(thread) <= count) {
    Toast("toast_0241");
    return false;
  }
  if (soul <= 0 || Available(soul) <= count) {
    Toast("toast_0243");
    return false;
  }
  if (!m_doll || m_doll->Code().empty() || !m_doll->Is_DollHere()) {
    Toast("system_0152");
    return false;
  }
  // The doll must carry one more item than now: the count it would have after the step.
  if (m_doll->HP() < (count + 1) * SpinTimes::kHelperHp) {
    Toast("toast_0205");
    return false;
  }
  if (m_ool) m_ool->Instantiate_Toast(1);
  if (m_thread) m_thread->Instantiate_Toast(1);
  return true;
}

bool PopupSpinningUI::Can_DecreaseItem(int count) {
  if (count <= 0) return false;
  if (m_ool) m_ool->Instantiate_Toast(-1);
  if (m_thread) m_thread->Instantiate_Toast(-1);
  return true;
}

std::string PopupSpinningUI::SetTimerText(float seconds) {
  // Written as a negated test so that a NaN ends here too, not in the cast. Fractions are dropped:
  // 3725.9 becomes 3725 and reads 01:02:05.
  if (!(seconds > 0.0f)) return "00:00:00";
  const long total = static_cast<long>(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600, (total / 60) % 60, total % 60);
  return text;
}

void PopupSpinningUI::OnClick_SpinningCount() {
  if (!m_ui || !m_area) return;
  if (m_area->TIME() > 0.0f) {
    engine::Log::Info("PopupSpinningUI: a run is going; the stop is the wheel's");
    return;
  }
  // Checks again at the press, since the state may have changed after the last redraw. A true
  // result also means m_doll is set, which the call below relies on, and a start that fails leaves
  // the popup open.
  if (!m_ui->IsSpinning() || !Check_CanMake()) return;
  const int n = Count();
  if (!SpinRun::Start_Helper(*m_ui, m_doll->Code(), n)) return;
  OnClick_Back();
}

void PopupSpinningUI::OnClick_Back() {
  if (m_panel) m_panel->SetActive(false);
}

}  // namespace game
