/*
 * Keeps the strip of unlocked areas and moves the view along it. Unlock bits and m_Area go by bit
 * number, while m_UseAreaList and m_iCurrentArea go by strip position, so flags have to be
 * converted between the two. Refresh_Area rebuilds the list from the bits, and LayOut places it
 * around the current position. Steps, swipes and moves by flag end in Change_Area by position,
 * which wraps the position, swaps the selected area and lays the strip out again.
 */
#include "game/hall/AreaManager.h"

#include <bit>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Camera.h"
#include "game/core/UIManager.h"
#include "game/hall/Area.h"
#include "game/hall/Inventory.h"
#include "game/mainscreen/Navigation.h"
#include "game/mainscreen/UI_Main.h"

namespace game {

namespace {

constexpr const char* kNames[] = {"Title",       "Doll_Spnning", "Doll_Create", "Hall_First",
                                  "Hall_Sceond", "Kitchen",      "Tea_Harvest", "Tea_Roasting"};

// The main screen, when the scene has its screen registry; never made here.
UI_Main* LiveMainScreen() {
  engine::GameObject* go = engine::GameObject::Find(UIManager::kTypeName);
  UIManager* ui = go ? go->GetComponent<UIManager>() : nullptr;
  return ui ? ui->UI_MAIN() : nullptr;
}

engine::Vector3 PointerOnScreen() {
  const engine::Vector2 p = engine::Input::mousePosition();
  return {p.x, p.y, 0.0f};
}

}  // namespace

std::string AreaManager::Name(Area_Flag flag) {
  // Works from the lowest set bit, so a combined flag gets the name of its lowest area; a bit past
  // the last area gives "None".
  const int index = Get_AreaIndex(flag);
  return index >= 0 && index < m_iAreaCount ? kNames[index] : "None";
}

int AreaManager::Get_AreaIndex(Area_Flag flag) {
  const int bits = static_cast<int>(flag);
  if (bits < 1) return -1;
  // The count of trailing zero bits is the bit number: 32 gives 5, and the combined value 40 (8 +
  // 32) gives 3.
  return std::countr_zero(static_cast<unsigned>(bits));
}

void AreaManager::Awake() {
  transform()->setPosition({0.0f, 0.0f, 0.0f});
  for (Area_Flag flag : {Area_Flag::Doll_Create, Area_Flag::Hall_First, Area_Flag::Kitchen, Area_Flag::Title}) {
    Set_Area(flag, true);
  }
  Refresh_Area();
  Change_Area((m_iUseAreaFlag & static_cast<int>(Area_Flag::Title)) != 0 ? 0 : -1);
}

void AreaManager::Start() {
  for (int n = 0; n < m_iAreaCount && n < static_cast<int>(m_Area.size()); ++n) {
    Area* area = m_Area[static_cast<size_t>(n)];
    if (!area) continue;
    // Every laid-out area is hidden first, locked ones included; the Refresh_Area below turns the
    // unlocked ones back on.
    area->gameObject()->SetActive(false);
    area->Initiate_Area(static_cast<Area_Flag>(1 << n));
  }
  Refresh_Area();
}

Area* AreaManager::Get_Area(Area_Flag flag) const {
  const int index = Get_AreaIndex(flag);
  if (index < 0) throw std::out_of_range("AreaManager: no area for flag 0");
  if (index >= static_cast<int>(m_Area.size())) {
    throw std::out_of_range("AreaManager: no area laid out for flag " + std::to_string(static_cast<int>(flag)));
  }
  return m_Area[static_cast<size_t>(index)];
}

std::vector<Area*> AreaManager::UnlockedAreas() const {
  std::vector<Area*> list;
  for (int n = 0; n < m_iAreaCount && n < static_cast<int>(m_Area.size()); ++n) {
    Area* area = m_Area[static_cast<size_t>(n)];
    if (area && (m_iUseAreaFlag & (1 << n)) != 0) list.push_back(area);
  }
  return list;
}

int AreaManager::Get_UseAreaIndex(Area_Flag flag) const {
  const int index = Get_AreaIndex(flag);
  if (index < 0 || index >= m_iAreaCount || (m_iUseAreaFlag & (1 << index)) == 0) return -1;
  if (index >= static_cast<int>(m_Area.size()) || !m_Area[static_cast<size_t>(index)]) return -1;
  int position = 0;
  // Counts the unlocked, laid-out areas below this one, by the same test as UnlockedAreas, so the
  // result fits a freshly built strip. With bits 0, 2, 3 and 5 open and laid out, Kitchen at bit 5
  // gets position 3.
  for (int n = 0; n < index; ++n) {
    if ((m_iUseAreaFlag & (1 << n)) != 0 && n < static_cast<int>(m_Area.size()) && m_Area[static_cast<size_t>(n)]) {
      ++position;
    }
  }
  return position;
}

void AreaManager::Set_Area(Area_Flag flag, bool open) {
  if (open) {
    m_iUseAreaFlag |= static_cast<int>(flag);
  } else {
    m_iUseAreaFlag &= ~static_cast<int>(flag);
  }
  // The bar may arrive later than the first unlocks; Set_Navigation then hands it the state of
  // every button.
  if (m_navi) m_navi->Active_Button(flag, open);
}

void AreaManager::Set_Navigation(Navigation* navi) {
  m_navi = navi;
  if (!navi) return;
  for (int n = 0; n < m_iAreaCount; ++n) navi->Active_Button(static_cast<Area_Flag>(1 << n), (m_iUseAreaFlag & (1 << n)) != 0);
  if (CurrentArea() != static_cast<Area_Flag>(0)) navi->Change_ButtonState(CurrentArea());
}

void AreaManager::Refresh_Area() {
  // Hides the old list before replacing it, so an area that has since been locked does not stay
  // visible. LayOut activates those in the new list.
  for (Area* area : m_UseAreaList) area->gameObject()->SetActive(false);
  m_UseAreaList = UnlockedAreas();
  m_builtFrom = m_Area;
  // Laid out around the position in view, so a rebuild alone never shifts what the player sees.
  LayOut();
}

void AreaManager::RefreshIfLayoutChanged() {
  // Compares the laid-out areas alone. A changed unlock bit goes unnoticed here, so Set_Area needs
  // a Refresh_Area after it before positions are used.
  if (m_builtFrom != m_Area) Refresh_Area();
}

engine::Transform* AreaManager::MainCamera() const {
  engine::Camera* cam = engine::Camera::main();
  return cam ? cam->transform() : nullptr;
}

void AreaManager::LayOut() {
  const int count = static_cast<int>(m_UseAreaList.size());
  for (int i = 0; i < count; ++i) {
    Area* area = m_UseAreaList[static_cast<size_t>(i)];
    area->gameObject()->SetActive(true);
    // The area in view lands at 0 and the others at multiples of the width: at position 1 of four
    // areas, x is -10.8, 0, 10.8 and 21.6.
    area->transform()->setPosition({static_cast<float>(i - m_iCurrentArea) * kAreaWidth, 0.0f, 0.0f});
  }
  // With a single area there is no neighbour: the area in view must stay under the camera.
  if (count < 2) return;
  // Closes the ring at its ends. At position 0 of four areas, the last one moves from 32.4 to
  // -10.8, so a drag backwards finds it next door.
  if (m_iCurrentArea == 0) {
    m_UseAreaList.back()->transform()->setPosition({-kAreaWidth, 0.0f, 0.0f});
  } else if (m_iCurrentArea == count - 1) {
    m_UseAreaList.front()->transform()->setPosition({kAreaWidth, 0.0f, 0.0f});
  }
}

void AreaManager::Change_Area(int position) {
  if (!m_isMoveable) return;
  RefreshIfLayoutChanged();
  // Done even when the position does not change, which is how a drag too short for a swipe snaps
  // back.
  if (engine::Transform* cam = MainCamera()) cam->setPosition(m_vCamOriginPos);
  // The touch input drags the strip itself; a finished change puts it back at rest as well.
  transform()->setPosition({0.0f, 0.0f, 0.0f});

  // The direction is taken before the position wraps, so a step past the last area still counts as
  // forward although it ends at 0.
  if (UI_Main* main = LiveMainScreen()) {
    if (position < m_iCurrentArea) {
      main->MainDeco_Move(2);
    } else if (position > m_iCurrentArea) {
      main->MainDeco_Move(1);
    }
  }
  const int count = static_cast<int>(m_UseAreaList.size());
  if (count == 0) return;
  if (position < 0) {
    position = count - 1;
  } else if (position >= count) {
    position = 0;
  }
  // Staying at the same position calls neither UnSelect_Area nor Select_Area; the strip is just
  // laid out again.
  if (position != m_iCurrentArea) {
    if (m_iCurrentArea >= 0 && m_iCurrentArea < count) {
      m_UseAreaList[static_cast<size_t>(m_iCurrentArea)]->UnSelect_Area();
    } else {
      // The old position can lie outside a list that has become shorter. Which area was selected
      // is then unknown, so all are unselected.
      for (Area* area : m_UseAreaList) area->UnSelect_Area();
    }
    m_iCurrentArea = position;
    m_UseAreaList[static_cast<size_t>(m_iCurrentArea)]->Select_Area();
    engine::Log::Info("AreaManager: area " + Name(CurrentArea()));
  }
  // Must follow the change of m_iCurrentArea, since the places are worked out from it.
  LayOut();
}

void AreaManager::Change_Area(Area_Flag flag) {
  if (!m_isMoveable) return;
  RefreshIfLayoutChanged();
  const int wanted = static_cast<int>(flag);
  int count = 0;
  // Turns the flag into a strip position by counting the open areas passed on the way. With
  // several bits in the flag, the lowest open area wins.
  for (int n = 0; n < m_iAreaCount && n < static_cast<int>(m_Area.size()); ++n) {
    if ((m_iUseAreaFlag & (1 << n)) == 0 || !m_Area[static_cast<size_t>(n)]) continue;
    if ((wanted & (1 << n)) != 0) {
      Change_Area(count);
      return;
    }
    ++count;
  }
  // No match: -1 wraps to the last position.
  Change_Area(-1);
}

void AreaManager::Open_Area(Area_Flag flag) {
  Refresh_Area();
  const int count = static_cast<int>(m_UseAreaList.size());
  // Unselects before the new bit is set, while the position still points at the old area. With
  // bits 0, 2, 3 and 5 open, position 1 is Doll_Create; opening Doll_Spnning at bit 1 makes
  // position 1 that area instead.
  if (m_iCurrentArea >= 0 && m_iCurrentArea < count) m_UseAreaList[static_cast<size_t>(m_iCurrentArea)]->UnSelect_Area();
  Set_Area(flag, true);
  Refresh_Area();
  Change_Area(m_iCurrentArea);
  engine::Log::Info("AreaManager: opened " + Name(flag));
}

void AreaManager::ChangeNext() { Change_Area(m_iCurrentArea + 1); }

void AreaManager::ChangeBefore() { Change_Area(m_iCurrentArea - 1); }

void AreaManager::Active_Area_UI(bool active) {
  RefreshIfLayoutChanged();
  if (m_iCurrentArea < 0 || m_iCurrentArea >= static_cast<int>(m_UseAreaList.size())) return;
  m_UseAreaList[static_cast<size_t>(m_iCurrentArea)]->Active_UI(active);
}

void AreaManager::LoadAllData() {
  for (Area* area : m_Area) {
    if (area) area->LoadData();
  }
}

AreaManager::Area_Flag AreaManager::CurrentArea() const {
  if (m_iCurrentArea < 0 || m_iCurrentArea >= static_cast<int>(m_UseAreaList.size())) {
    // Before the first rebuild after the scene filled m_Area, answer from the unlocked bits.
    const std::vector<Area*> list = UnlockedAreas();
    if (list.empty()) return static_cast<Area_Flag>(0);
    const Area* shown = list[m_iCurrentArea >= 0 && m_iCurrentArea < static_cast<int>(list.size())
                                 ? static_cast<size_t>(m_iCurrentArea)
                                 : 0];
    for (size_t n = 0; n < m_Area.size(); ++n) {
      if (m_Area[n] == shown) return static_cast<Area_Flag>(1 << n);
    }
    return static_cast<Area_Flag>(0);
  }
  const Area* shown = m_UseAreaList[static_cast<size_t>(m_iCurrentArea)];
  // The strip position is not the bit number, so the flag is found by looking the area up in
  // m_Area.
  for (size_t n = 0; n < m_Area.size(); ++n) {
    if (m_Area[n] == shown) return static_cast<Area_Flag>(1 << n);
  }
  return static_cast<Area_Flag>(0);
}

void AreaManager::OnMouseDown() {
  if (engine::EventSystem::IsPointerOverGameObject()) return;
  // A press on the tray's row, on an empty place too, means a cup, never a swipe of the view.
  const engine::Vector3 at = PointerOnScreen();
  if (UI_Main* main = UIManager::instance()->UI_MAIN(); main && main->m_inventory) {
    const Inventory* tray = main->m_inventory->GetComponent<Inventory>();
    if (tray && tray->Covers_ScreenPoint(at.x, at.y)) return;
  }
  m_vMousePos = PointerOnScreen();
  // Set only by a press that passed the checks above; drag and release do nothing without it.
  m_bMouseDown = true;
}

void AreaManager::OnMouseDrag() {
  if (engine::EventSystem::IsPointerOverGameObject() || !m_bMouseDown) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  // Both points go through the camera as it stands now, so the shift it already has from the drag
  // cancels out of the difference.
  const engine::Vector3 start = cam->ScreenToWorldPoint(m_vMousePos);
  const engine::Vector3 now = cam->ScreenToWorldPoint(PointerOnScreen());
  // The camera moves against the finger: a drag 2 units to the left puts it at x = 2, so the areas
  // seem to follow the finger.
  cam->transform()->setPosition({start.x - now.x, 0.0f, -10.0f});
}

void AreaManager::OnMouseUp() {
  if (engine::EventSystem::IsPointerOverGameObject() || !m_bMouseDown) return;
  m_bMouseDown = false;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const engine::Vector3 start = cam->ScreenToWorldPoint(m_vMousePos);
  const engine::Vector3 end = cam->ScreenToWorldPoint(PointerOnScreen());
  const float dx = start.x - end.x;
  const float dy = start.y - end.y;
  engine::Log::Info("AreaManager: vMouseMove : " + std::to_string(dx));
  // A finger moving left gives a positive dx: from x = 5 to x = 1 is 4, above 3.6, so the next
  // area comes.
  if (dx > kSwipeDistance) {
    Change_Area(m_iCurrentArea + 1);
  } else if (dx < -kSwipeDistance) {
    Change_Area(m_iCurrentArea - 1);
  } else {
    Change_Area(m_iCurrentArea);
    // Reached only when the sideways move was too short for a swipe. An upward move gives a
    // negative dy: from y = -3 to y = 4 is -7, past -6.4, so the view goes to Hall_First.
    if (dy < -kUpSwipeDistance) Change_Area(Area_Flag::Hall_First);
  }
}

}  // namespace game
