#include "game/widgets/ButtonBack.h"

#include <bit>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/hall/Area.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {

bool AreaScreenShown(AreaManager::Area_Flag flag) {
  AreaManager* areas = AreaManager::instance();
  auto index = static_cast<size_t>(std::countr_zero(static_cast<unsigned>(flag)));
  if (index >= areas->m_Area.size() || !areas->m_Area[index]) return false;
  return areas->m_Area[index]->Is_EnableArea();
}

}  // namespace

void ButtonBack::RemapReferences(const engine::CloneMap& map) { m_UIObject = map.Map(m_UIObject.get()); }

void ButtonBack::GiveAreaStripBack() {
  if (UIManager::instance()->IsTutorialActive()) return;
  if (AreaScreenShown(AreaManager::Area_Flag::Tea_Roasting) || AreaScreenShown(AreaManager::Area_Flag::Doll_Spnning)) return;
  AreaManager::instance()->m_isMoveable = true;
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
    if (parent && parent->gameObject()->GetComponent<StoreManager>()) {
      StoreManager::instance()->Close_Shop();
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
