#include "game/mainscreen/ButtonBackOption.h"

#include "engine/core/GameObject.h"
#include "game/mainscreen/MailControler.h"
#include "game/mainscreen/UI_Option.h"
#include "game/mainscreen/UI_Post.h"
#include "game/popup/PopupManager.h"

namespace game {

void ButtonBackOption::Update() {
  PopupManager* popups = PopupManager::instance();
  if (!popups->BackKeyUp() || !popups->IsTurnOff_All()) return;
  popups->Take_BackKey();
  OnClick();
}

void ButtonBackOption::OnClick() {
  if (m_mailInfoPopup && m_mailInfoPopup->activeSelf()) {
    m_mailInfoPopup->SetActive(false);
    return;
  }
  // The mailbox opened from the more menu lies over this window, which only holds it: both close.
  if (UI_Post* post = UI_Post::Get(); post && post->gameObject()->activeSelf()) post->Close();
  UI_Option* option = GetComponentInParent<UI_Option>(true);
  // The bug-report form closes first, back to its page (and stays while its mail goes).
  if (option && option->m_reportForm && option->m_reportForm->gameObject()->activeSelf()) {
    option->m_reportForm->OnClick_Back();
    return;
  }
  if (option) option->OnClick_GoToGameOption();
  if (m_optionUI) m_optionUI->SetActive(false);
  if (option) option->gameObject()->SetActive(false);
}

}  // namespace game
