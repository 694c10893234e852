/*
 * Turns the single pointer into the idle countdown of the first hall, the carrying of a dragged
 * item copy and the drag of the area strip. While a copy exists it takes the finger, and the strip
 * is not dragged. A strip drag spans several frames, from press to release, and keeps its state in
 * m_bMouseMoving, m_vMousePos and m_vOriginPos. An item drag ends in LateUpdate.
 */
#include "game/core/InputManager.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "game/core/Constant.h"
#include "game/core/IAreaStrip.h"
#include "game/core/ITutorialProgress.h"
#include "game/core/Item.h"
#include "game/popup/PopupManager.h"
#include "game/popup/SimplePopupController.h"

namespace game {

using engine::Input;
using engine::Vector3;

namespace {

Vector3 PointerOnScreen() {
  const engine::Vector2 p = Input::mousePosition();
  return {p.x, p.y, 0.0f};
}

// Callers make sure the scene has a main camera.
Vector3 ToWorld(const Vector3& screen) { return engine::Camera::main()->ScreenToWorldPoint(screen); }

}  // namespace

float InputManager::SideSwipeDistance() { return m_fMoveRange * Constant::fScreenFactorX; }

float InputManager::UpSwipeDistance() { return m_fMoveRange * Constant::fScreenFactorY; }

void InputManager::Awake() {
  m_iPointerID = 0;
  // A failed lookup leaves m_areaHall null; the idle countdown, Pause_Hall and the opening in
  // Reset_Hall are then skipped.
  try {
    m_areaHall = IAreaStrip::Get().FirstHall();
  } catch (const std::exception& ex) {
    engine::Log::Warning(std::string("InputManager: no first hall: ") + ex.what());
    m_areaHall = nullptr;
  }
}

engine::GameObject* InputManager::RayCast() const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return nullptr;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit, m_fRayDistance)) return nullptr;
  return hit.gameObject;
}

void InputManager::DragItemStart(Item* item) {
  m_iPickItem = item;
  m_iCloneItem = item ? item->Set_Drag_Start() : nullptr;
}

void InputManager::Drag_ItemEnd() {
  if (m_iPickItem) m_iPickItem->Set_Drag_End();
  if (m_iCloneItem) engine::GameObject::Destroy(m_iCloneItem->gameObject());
  m_iCloneItem = nullptr;
}

void InputManager::Reset_Input() {
  m_bMouseMoving = false;
  m_vMousePos.reset();
}

void InputManager::Pause_Hall() {
  if (m_areaHall) IAreaStrip::Get().SetHallOpen(m_areaHall.get(), false);
}

void InputManager::Reset_Hall() {
  PopupManager::instance()->TurnOnButton_RightBox();
  if (m_areaHall) IAreaStrip::Get().SetHallOpen(m_areaHall.get(), true);
}

void InputManager::Update() {
  // Counting comes before the refill, so a touch in the very frame where the time runs out does
  // not keep the hall open.
  CountIdleHall();
  if (Input::GetMouseButton(0)) {
    m_fPauseDeltaTime = m_fPauseDeltaTimeMax;
    ITutorialProgress::Get().Touched();
  }
  if (m_iCloneItem) {
    CarryDragCopy();
    return;
  }
  if (IAreaStrip::Get().Moveable()) DragStrip();
}

// The drag ends after every Update of the release frame, so the view that was dragged can still
// judge the drop against its copy whatever order the Updates run in.
void InputManager::LateUpdate() {
  if (m_iCloneItem && Input::GetMouseButtonUp(0)) Drag_ItemEnd();
}

void InputManager::CountIdleHall() {
  if (m_isIdlePopupOpen) {
    SimplePopupController* simple = PopupManager::instance()->m_simplePopupController;
    // The popup's state is polled because it can close by other ways than its button. The hall is
    // reopened here unless the button's callback has already done it.
    if (!simple || simple->Is_TurnOff_All()) {
      m_isIdlePopupOpen = false;
      if (m_areaHall && !IAreaStrip::Get().HallOpen(m_areaHall.get())) Reset_Hall();
    }
  }
  IAreaStrip& areas = IAreaStrip::Get();
  // A negative rest means the time has already run out, so nothing counts until a touch refills
  // it. With 0.01 s left and a 0.02 s frame, the rest becomes -0.01 and the hall closes once.
  if (m_fPauseDeltaTime < 0.0f || !m_areaHall || !areas.HallOpen(m_areaHall.get())) return;
  m_fPauseDeltaTime -= engine::Time::deltaTime();
  if (m_fPauseDeltaTime >= 0.0f) return;
  areas.SetHallOpen(m_areaHall.get(), false);
  engine::Log::Info("InputManager: hall closed after idle time");
  PopupManager* popups = PopupManager::instance();
  // The popup can outlive this manager at a scene change.
  engine::Ref<InputManager> self(this);
  popups->Initiate_SimplePopup("simplepopup21", nullptr, [self] {
    if (self) self->Reset_Hall();
  }, "Icon", "", 0, "");
  popups->TurnOffButton_RightBox();
  m_isIdlePopupOpen = true;
}

void InputManager::CarryDragCopy() {
  // The whole strip drag is dropped, not just its start point: a press that began a strip drag
  // before the item was picked up would otherwise leave the drag flag set with no start point,
  // and the strip could never be dragged again.
  Reset_Input();
  if (Input::GetMouseButton(0)) {
    engine::Transform* copy = m_iCloneItem->transform();
    const Vector3 screen = PointerOnScreen();
    // A RectTransform is placed in screen points, other transforms in world units. The copy's own
    // z is kept, so its depth does not change.
    if (dynamic_cast<engine::RectTransform*>(copy)) {
      copy->setPosition({screen.x, screen.y, copy->position().z});
    } else if (engine::Camera::main()) {
      const Vector3 world = ToWorld(screen);
      copy->setPosition({world.x, world.y, copy->position().z});
    }
  }
}

void InputManager::DragStrip() {
  // Without a camera a finger's travel cannot be measured in world units.
  if (!engine::Camera::main()) return;
  IAreaStrip& areas = IAreaStrip::Get();
  engine::Transform* strip = areas.Strip();
  if (!strip) return;

  if (!m_bMouseMoving && Input::GetMouseButtonDown(0)) {
    m_vMousePos.reset();
    // A press that begins on a UI widget starts no strip drag.
    if (engine::EventSystem::IsPointerOverGameObject()) return;
    m_bMouseMoving = true;
    // Cleared when a new drag starts and not on release, so tap handlers can still read it once
    // the finger is up.
    m_isActingCancle = false;
    m_vMousePos = PointerOnScreen();
    m_vOriginPos = strip->position();
  }
  if (!m_bMouseMoving) return;

  if (Input::GetMouseButton(0) && m_vMousePos) {
    // A finger that went from world x 1.0 to 0.8 gives d = 0.2 and puts the strip 0.2 left of its
    // origin. That is past kHideDistance, so the area's screen is hidden and taps are cancelled.
    const float d = ToWorld(*m_vMousePos).x - ToWorld(PointerOnScreen()).x;
    strip->setPosition({m_vOriginPos.x - d, m_vOriginPos.y, m_vOriginPos.z});
    if (d > kHideDistance || d < -kHideDistance) {
      areas.ShowAreaScreen(false);
      m_isActingCancle = true;
    }
  }

  if (!Input::GetMouseButtonUp(0) || !m_vMousePos) return;
  m_bMouseMoving = false;
  if (engine::EventSystem::IsPointerOverGameObject()) {
    strip->setPosition(m_vOriginPos);
    m_vMousePos.reset();
    areas.ShowAreaScreen(true);
    return;
  }
  const Vector3 start = ToWorld(*m_vMousePos);
  const Vector3 end = ToWorld(PointerOnScreen());
  const float dx = start.x - end.x;
  const float dy = start.y - end.y;
  m_vMousePos.reset();
  // A finger moving left gives a positive dx and leads to the next area. Sideways travel wins: the
  // upward swipe is tested just when dx stays within the threshold. Going up from y 0 to 1 gives
  // dy = -1, which is beyond -0.96.
  if (dx > SideSwipeDistance()) {
    areas.Next();
    areas.ShowAreaScreen(true);
  } else if (dx < -SideSwipeDistance()) {
    areas.Previous();
    areas.ShowAreaScreen(true);
  } else {
    strip->setPosition(m_vOriginPos);
    areas.ShowAreaScreen(true);
    if (dy < -UpSwipeDistance()) {
      areas.SwipedUp();
    }
  }
}

}  // namespace game
