/*
 * Shows an area's panel when it enters the view and hides it when it leaves. Selecting also
 * reports m_eFlag to the navigation and main screen, so Initiate_Area must come first.
 */
#include "game/hall/Area.h"

#include "engine/core/GameObject.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/Navigation.h"
#include "game/mainscreen/UI_Main.h"

namespace game {

void Area::Initiate_Area(AreaManager::Area_Flag flag) { m_eFlag = flag; }

void Area::Select_Area() {
  Active_UI(true);
  if (Navigation* navi = AreaManager::instance()->m_navi) navi->Change_ButtonState(m_eFlag);
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Change_Button(m_eFlag);
}

void Area::UnSelect_Area() { Active_UI(false); }

// A panel under an inactive parent counts as not shown.
bool Area::Is_EnableArea() const { return m_area_UI && m_area_UI->activeInHierarchy(); }

void Area::Active_UI(bool active) {
  if (m_area_UI) m_area_UI->SetActive(active);
}

}  // namespace game
