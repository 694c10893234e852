// The pointer (one finger: the mouse in the window, a script when headless) and the back key.
#pragma once
#include <deque>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// One thing the hosts or a script feed in. Positions are screen points of the logical 1080 x 1920
// screen, origin at the lower left, y up.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, BackKey, Focus, Pause, Quit, DeepLink, TextInput };
  Kind kind = Kind::PointerMove;
  Vector2 position{};
  bool flag = false;     // Focus: gained; Pause: paused
  std::string text;      // DeepLink: the address; TextInput: typed UTF-8, "\b" erases, "\n" submits
};

class Input {
 public:
  // Queries of the current frame, as the game asks them.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  static int touchCount();
  // The back key (Escape) was released this frame.
  static bool GetBackKeyUp();
  // The text typed this frame ("\b" for an erase, "\n" for a submit).
  static std::string inputString();
  // Feeds the queue; both hosts and the scenario runner call this.
  static void Enqueue(InputEvent event);

  // Called by the engine at the start of every frame: takes events from the queue. A press and a
  // release never land in one frame, so every tap is seen down first and up a frame later.
  void BeginFrame();
  void Push(InputEvent event) { queue_.push_back(std::move(event)); }
  void Clear();

  bool down = false;      // pressed this frame
  bool held = false;      // pressed now
  bool up = false;        // released this frame
  bool backUp = false;
  bool moved = false;     // the pointer moved this frame
  std::string textThisFrame;  // text typed this frame, with "\b" and "\n" as keys
  Vector2 position{};
  Vector2 previousPosition{};
  bool multiTouchEnabled = false;

 private:
  std::deque<InputEvent> queue_;
};

}  // namespace engine
