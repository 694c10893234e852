#include "game/widgets/ButtonBack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/core/IAreaStrip.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/IShopAccess.h"

namespace game {

void ButtonBack::RemapReferences(const engine::CloneMap& map) { m_UIObject = map.Map(m_UIObject.get()); }

void ButtonBack::GiveAreaStripBack() {
  if (UIManager::instance()->IsTutorialActive()) return;
  IAreaStrip::Get().GiveBack();
}

void ButtonBack::Update() {
  // Every shown back button answers the same press (two screens close together); taking it keeps
  // the quit popup and the popups' own handling from acting on it too.
  PopupManager* popups = PopupManager::instance();
  if (!engine::Input::GetBackKeyUp() || !popups->IsTurnOff_All()) return;
  popups->Take_BackKey();
  TimeManager::instance()->Resume();
  if (m_UIObject) {
    engine::Transform* parent = m_UIObject->transform()->parent();
    IShopAccess& shops = IShopAccess::Get();
    if (parent && shops.Holds_Shop(*parent->gameObject())) {
      shops.Close_Shop();
    } else {
      m_UIObject->SetActive(false);
    }
  }
  GiveAreaStripBack();
}

void ButtonBack::OnClick() {
  if (m_UIObject) m_UIObject->SetActive(false);
  GiveAreaStripBack();
  TimeManager::instance()->Resume();
}

}  // namespace game
