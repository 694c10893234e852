// Routes the pointer to widgets each frame: hover, press, click and drag, topmost graphic first.
// An engine service, made and hooked into the input phase when the first canvas wakes.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;

class EventSystem {
 public:
  EventSystem() = default;
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The running engine's event system, made and hooked on first use; none without an engine.
  static EventSystem* current();
  // Makes sure the event system exists and runs every frame.
  static EventSystem& Ensure();

  // Whether a raycast-target graphic lies under the pointer, or the press under way (up to the
  // frame of its release) began on one: a tap that closes a popup is the popup's alone, even for
  // what its release finds under the pointer once the popup has gone.
  static bool IsPointerOverGameObject();
  // The objects of the raycast-target graphics under the point, topmost first.
  static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
  // The topmost widget at each point (null where none), from one walk over the widgets.
  static std::vector<GameObject*> TopmostAt(const std::vector<Vector2>& screenPoints);

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* go) { selected_ = go; }

  // Off: no pointer events reach widgets.
  bool enabled = true;
  // How far the pointer moves from the press before a drag begins, in logical pixels.
  float pixelDragThreshold = 10.0f;

  // One frame of routing from the engine's input state; the input hook calls it.
  void Process();

 private:
  void ProcessPress(GameObject* over);
  void ProcessRelease(GameObject* over);
  void ProcessMove(GameObject* over);
  void ProcessDrag();
  // Sends exits and enters for the objects the pointer left and reached, as parent chains.
  void HandleEnterExit(GameObject* newEnter);
  void FillData();

  PointerEventData data_;
  Ref<GameObject> enter_;
  Ref<GameObject> press_;
  Ref<GameObject> rawPress_;
  Ref<GameObject> click_;
  Ref<GameObject> drag_;
  Ref<GameObject> selected_;
  Ref<GameObject> lastPress_;  // for counting double taps
  std::vector<Ref<GameObject>> hovered_;  // the hovered object and its parents
  int hookId_ = 0;
  bool raycastOnce_ = false;  // the pointer has been cast at least once
  bool pressOnWidget_ = false;  // the press under way, or released this frame, began on a widget
};

}  // namespace engine
