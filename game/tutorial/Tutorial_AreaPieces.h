// The common work of a walkthrough overlay's component: its highlight pieces, hidden all together at
// every step, and laid over the live things of the area they point at.
#pragma once
#include <initializer_list>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class Tutorial_AreaPieces : public engine::Component {
 public:
  // Called with the step number on every step: hides every piece, then shows the stage's.
  virtual void Tuto(int stage) = 0;

  // Every piece of the component, in declaration order.
  virtual std::vector<engine::GameObject*> Pieces() const = 0;
  void HideAll();
  static void Show(engine::GameObject* piece);
  // Shows the piece as a frame round the target's rectangle on screen (a world object: round its
  // collider as the camera sees it; a holder: round its shown children). A target that is missing or
  // hidden leaves the piece hidden, so nothing rings an empty place: false then.
  static bool Frame(engine::GameObject* piece, engine::GameObject* target, float margin = 12.0f);
  // Shows the piece over the target widget's rectangle, shown or not: a copy standing in for a control
  // the screen hides at that moment.
  static void Cover(engine::GameObject* piece, engine::GameObject* target);
  // Shows the piece centred on a screen point.
  static void Put(engine::GameObject* piece, engine::Vector3 point);
  // A shown object under the screen registry by its path; none when it is missing or hidden.
  static engine::GameObject* Live(const char* path);
  // The first shown object of that name under root, depth first; none when there is none.
  static engine::GameObject* Named(engine::GameObject* root, const char* name);
  // The same under the screen registry's child screen.
  static engine::GameObject* Named(const char* screen, const char* name);
  // Frames the rectangle that holds all the shown targets.
  static bool FrameAll(engine::GameObject* piece, std::initializer_list<engine::GameObject*> targets, float margin = 12.0f);
};

}  // namespace game
