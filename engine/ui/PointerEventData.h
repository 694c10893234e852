// What the event system knows about the pointer, handed to every pointer handler.
#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
  Vector2 position{};
  Vector2 pressPosition{};
  Vector2 delta{};             // movement since the last frame
  Vector2 scrollDelta{};
  int button = 0;              // 0: the left button (the finger)
  int clickCount = 0;
  float clickTime = 0.0f;      // unscaled time of the last press
  GameObject* pointerCurrentRaycast = nullptr;  // the topmost graphic's object under the pointer
  GameObject* pointerEnter = nullptr;
  GameObject* pointerPress = nullptr;   // got the press (a down handler, else a click handler)
  GameObject* rawPointerPress = nullptr;  // what lay under the pointer at the press
  GameObject* pointerClick = nullptr;   // the click target found at the press
  GameObject* pointerDrag = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;  // a potential-drag handler may turn it off to drag at once
  bool used = false;

  void Use() { used = true; }
  void Reset() { used = false; }
};

}  // namespace engine
