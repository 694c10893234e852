/*
 * Turns queued host events into input state that holds still for a whole frame. BeginFrame resets
 * the one-frame flags, then applies events in order, and the static queries read the result from
 * the engine's Input service. The held flag and the position carry over between frames, while
 * focus, pause, quit and deep link events are passed on as they are reached.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/app/DeepLinkEvents.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
Input& Get() { return Engine::Get().Service<Input>(); }
}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && Get().down; }
bool Input::GetMouseButton(int button) { return button == 0 && Get().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Get().up; }
Vector2 Input::mousePosition() { return Get().position; }
// On the release frame held is already false, so up keeps the touch counted until that frame ends.
int Input::touchCount() { return Get().held || Get().up ? 1 : 0; }
bool Input::GetBackKeyUp() { return Get().backUp; }
std::string Input::inputString() { return Get().textThisFrame; }
void Input::Enqueue(InputEvent event) { Get().Push(std::move(event)); }

void Input::Clear() {
  // The pointer's position survives a clear.
  queue_.clear();
  down = held = up = backUp = moved = false;
  textThisFrame.clear();
}

void Input::BeginFrame() {
  down = false;
  up = false;
  backUp = false;
  moved = false;
  textThisFrame.clear();
  // Saved before the queue is drained, so the difference from position covers all of this frame's
  // moves together.
  previousPosition = position;
  bool transitioned = false;
  Engine& engine = Engine::Get();
  while (!queue_.empty()) {
    InputEvent& e = queue_.front();
    bool isButton = e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::PointerUp;
    // Down, Move, Up, Down takes three frames: Down with Move, then Up, then Down. Whatever is
    // queued behind the waiting event waits too, which keeps the order.
    if (isButton && transitioned) break;  // the next press or release waits for the next frame
    InputEvent event = std::move(e);
    // Removed before it is handled, so a handler that adds to or clears the queue cannot disturb
    // the event in hand.
    queue_.pop_front();
    switch (event.kind) {
      case InputEvent::Kind::PointerDown:
        // A second press while held raises no new down, yet still moves the pointer and uses up
        // the frame's transition.
        if (!held) {
          down = true;
          held = true;
        }
        moved = moved || !(event.position == position);
        position = event.position;
        transitioned = true;
        break;
      case InputEvent::Kind::PointerUp:
        moved = moved || !(event.position == position);
        position = event.position;
        // A release with no press before it, as after Clear, reports no up.
        if (held) {
          up = true;
          held = false;
        }
        transitioned = true;
        break;
      case InputEvent::Kind::PointerMove:
        moved = moved || !(event.position == position);
        position = event.position;
        break;
      case InputEvent::Kind::BackKey:
        backUp = true;
        break;
      case InputEvent::Kind::Focus:
        engine.SendFocus(event.flag);
        break;
      case InputEvent::Kind::Pause:
        engine.SendPause(event.flag);
        break;
      case InputEvent::Kind::Quit:
        engine.SendQuit();
        break;
      case InputEvent::Kind::DeepLink:
        engine.Service<DeepLinkEvents>().Dispatch(event.text);
        break;
      case InputEvent::Kind::TextInput:
        textThisFrame += event.text;
        break;
    }
  }
}

}  // namespace engine
