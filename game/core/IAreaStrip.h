// What input asks of the hall: the strip of areas a finger drags and swipes, and the first hall,
// which closes when left idle.
#pragma once
#include "game/core/HookSlot.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game {

class IAreaStrip {
 public:
  virtual ~IAreaStrip() = default;
  // The first hall of the strip, or nullptr; may throw when the strip cannot say.
  virtual engine::Component* FirstHall() = 0;
  // Whether the hall FirstHall gave is open to customers; false for anything else.
  virtual bool HallOpen(engine::Component* hall) = 0;
  virtual void SetHallOpen(engine::Component* hall, bool open) = 0;
  // Whether the strip may be dragged now.
  virtual bool Moveable() = 0;
  // The strip's transform, which the drag moves.
  virtual engine::Transform* Strip() = 0;
  // Shows or hides the screen of the area in view.
  virtual void ShowAreaScreen(bool shown) = 0;
  // A sideways swipe: the next or the previous area.
  virtual void Next() = 0;
  virtual void Previous() = 0;
  // An upward swipe: back to the first hall.
  virtual void SwipedUp() = 0;
  // A closing screen gives the player the strip back to swipe, unless an area's screen that holds it
  // is shown.
  virtual void GiveBack() = 0;

  // The composition root registers the implementation at start; nullptr takes it back.
  static void Set(IAreaStrip* impl) { HookSlot<IAreaStrip>::Set(impl); }
  // The registered one, else a neutral one: no hall, no strip, nothing moves.
  static IAreaStrip& Get();
};

}  // namespace game
