// The one finger of "Main": drags the strip of areas and swipes to the next or previous area,
// carries the drag copy of a picked item view, closes the hall after five idle minutes, and gives
// tap handlers the ray cast and the flag that a touch turned into a swipe.
#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class Item;

class InputManager : public Singleton<InputManager> {
 public:
  static constexpr const char* kTypeName = "InputManager";

  // Share of the screen a swipe must cover.
  static constexpr float m_fMoveRange = 0.05f;
  // A strip drag beyond this many world units hides the area's screen and cancels taps.
  static constexpr float kHideDistance = 0.1f;
  // The swipe thresholds in world units, each the single-precision product of the share and the
  // screen's world size (0.54 sideways; 0.96 upward, one step above the float nearest 0.96).
  static float SideSwipeDistance();
  static float UpSwipeDistance();

  // Looks up the first hall.
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  // The object hit first by a ray from the main camera through the pointer, within m_fRayDistance;
  // none when nothing is hit or there is no camera.
  engine::GameObject* RayCast() const;
  // The current touch moved the strip: taps are to be ignored until the next drag starts.
  bool ACTING_CANCLE() const { return m_isActingCancle; }
  // The pointer tap handlers pass to the widget test.
  int POINTER_ID() const { return m_iPointerID; }

  // Keeps the view and its drag copy, which follows the finger until release.
  void DragItemStart(Item* item);
  // Tells the picked view that the drag ended and destroys the copy's object.
  void Drag_ItemEnd();
  // Forgets the strip drag.
  void Reset_Input();
  // Marks the first hall closed; Reset_Hall opens it again and lets the popups' backdrop close them.
  void Pause_Hall();
  void Reset_Hall();

  engine::Ref<Item> m_iPickItem;
  engine::Ref<Item> m_iCloneItem;
  float m_fRayDistance = 11.0f;
  bool m_bMouseMoving = false;
  int m_iPointerID = 0;
  // Seconds left before the idle hall closes; negative once it has closed, until the next touch.
  float m_fPauseDeltaTime = 300.0f;
  float m_fPauseDeltaTimeMax = 300.0f;
  // The first hall, as the strip gave it at Awake.
  engine::Ref<engine::Component> m_areaHall;
  // Where the strip stood and where the finger went down (screen points) when the drag began.
  engine::Vector3 m_vOriginPos{};
  std::optional<engine::Vector3> m_vMousePos;
  bool m_isActingCancle = false;
  // The idle popup is up: however it closes (its button, the back key, the backdrop), the hall opens.
  bool m_isIdlePopupOpen = false;

 private:
  void CountIdleHall();
  void CarryDragCopy();
  void DragStrip();
};

}  // namespace game
