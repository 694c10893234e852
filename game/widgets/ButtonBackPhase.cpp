/*
 * Hides a how-to page and has PopupManager open the menu through OnClick_Tuto; a tap and the back
 * key both end in BackToMenu.
 */
#include "game/widgets/ButtonBackPhase.h"

#include "engine/core/GameObject.h"
#include "game/popup/PopupManager.h"

namespace game {

void ButtonBackPhase::RemapReferences(const engine::CloneMap& map) { m_currentObject = map.Map(m_currentObject.get()); }

void ButtonBackPhase::Update() {
  PopupManager* popups = PopupManager::instance();
  if (!popups->BackKeyUp() || !popups->IsTurnOff_All()) return;
  // Checked before the press is taken, so a page that is not shown leaves it to others.
  if (!m_currentObject || !m_currentObject->activeSelf()) return;
  // The menu it opens must not be closed by the same press.
  popups->Take_BackKey();
  BackToMenu();
}

void ButtonBackPhase::OnClick() { BackToMenu(); }

void ButtonBackPhase::BackToMenu() {
  if (!m_currentObject || !m_currentObject->activeSelf()) return;
  m_currentObject->SetActive(false);
  PopupManager::instance()->OnClick_Tuto();
}

}  // namespace game
