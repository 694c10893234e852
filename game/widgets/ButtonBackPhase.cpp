#include "game/widgets/ButtonBackPhase.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/popup/PopupManager.h"

namespace game {

void ButtonBackPhase::RemapReferences(const engine::CloneMap& map) { m_currentObject = map.Map(m_currentObject.get()); }

void ButtonBackPhase::Update() {
  if (engine::Input::GetBackKeyUp() && PopupManager::instance()->IsTurnOff_All()) BackToMenu();
}

void ButtonBackPhase::OnClick() { BackToMenu(); }

void ButtonBackPhase::BackToMenu() {
  if (!m_currentObject || !m_currentObject->activeSelf()) return;
  m_currentObject->SetActive(false);
  PopupManager::instance()->OnClick_Tuto();
}

}  // namespace game
