/*
 * Holds one area button's state and answers its taps. Init_Navi decides whether a tap enters the
 * area or only shows a toast. The open state lives in the Animator's "isOpen" bool, with the tint
 * set alongside it. A tap that goes through closes the other buttons by way of the bar, opens this
 * one, asks AreaManager for the move and scrolls the bar.
 */
#include "game/mainscreen/NavigationButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/SoundManager.h"
#include "game/mainscreen/Navigation.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"

namespace game {

namespace {
using Flag = AreaManager::Area_Flag;
// The open button stands out in the bar's green; the others keep the button's own look.
constexpr engine::Color kOpenTint{0.55f, 0.82f, 0.62f, 1.0f};
constexpr engine::Color kClosedTint{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

std::string NavigationButton::LockedToast(Flag flag) {
  switch (flag) {
    case Flag::Doll_Spnning: return "toast_0221";
    case Flag::Hall_Sceond: return "toast_0222";
    case Flag::Tea_Harvest: return "toast_0219";
    case Flag::Tea_Roasting: return "toast_0220";
    default: return "";
  }
}

void NavigationButton::OnEnable() {
  FindAnimator();
  if (!m_navi) m_navi = gameObject()->GetComponentInParent<Navigation>(true);
}

// Called again before each use of the Animator, as the component can be enabled before its
// Animator is added.
void NavigationButton::FindAnimator() {
  if (!m_animator) m_animator = gameObject()->GetComponent<engine::Animator>();
}

void NavigationButton::Init_Navi(bool _isUse) {
  // OnClick goes by this flag, not by the lock picture, so the two are changed together.
  m_isUse = _isUse;
  if (m_lock) m_lock->SetActive(!_isUse);
}

bool NavigationButton::IsOpen() {
  FindAnimator();
  return m_animator && m_animator->GetBool("isOpen");
}

void NavigationButton::SetOpenState(bool open) {
  FindAnimator();
  if (m_animator) m_animator->SetBool("isOpen", open);
  // The tint is set even when there is no Animator, though IsOpen then still reads false.
  if (auto* image = gameObject()->GetComponent<engine::Image>()) image->color = open ? kOpenTint : kClosedTint;
}

void NavigationButton::ShowNewIcon(bool on) {
  if (engine::Transform* mark = transform()->Find("NewIcon")) mark->gameObject()->SetActive(on);
}

bool NavigationButton::NewIconShown() const {
  engine::Transform* mark = transform()->Find("NewIcon");
  return mark && mark->gameObject()->activeSelf();
}

void NavigationButton::Set_Open() {
  SetOpenState(true);
  ShowNewIcon(false);
}

void NavigationButton::Set_Close() { SetOpenState(false); }

void NavigationButton::OnClick() {
  // The bar is given its component after its buttons are made and enabled, so it is found here too.
  if (!m_navi) m_navi = gameObject()->GetComponentInParent<Navigation>(true);
  if (!m_isUse) {
    const std::string toast = LockedToast(m_areaFlag);
    // An area without a toast code ignores the tap silently.
    if (!toast.empty()) {
      PopupManager* popups = PopupManager::instance();
      popups->Initiate_ToastPopup(popups->GetOutputContext(toast));
    }
    return;
  }
  AreaManager* areas = AreaManager::instance();
  // A tap while the view is still moving is dropped.
  if (!areas->MOVEABLE()) return;
  // Either hall counts for this quest, and only a tap on an unlocked button gets this far.
  if (m_areaFlag == Flag::Hall_First || m_areaFlag == Flag::Hall_Sceond) QuestManager::instance()->Check_ClearQuest("MQuest_0003");
  // Must come before opening this button, since it closes this one along with the rest.
  if (m_navi) m_navi->Set_AllButton_Close();
  SetOpenState(true);
  areas->Change_Area(m_areaFlag);
  ShowNewIcon(false);
  SoundManager::instance()->Play_Audio("sfx_button2");
  // Scrolls on each accepted tap, even when the button is already in view, unlike
  // Change_ButtonState.
  if (m_navi) m_navi->Set_Value(m_index);
}

}  // namespace game
