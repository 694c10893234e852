// Builds the walkthrough driver's object: the six overlays with their highlight pieces, chat boxes, tap
// target and skip button, and the title banner over them; hidden until a walkthrough starts.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class Tutorial_Area;

class Tutorial_AreaLayout {
 public:
  static constexpr int kSortingOrder = 38;
  // Over the screens, the money and the shops, under the popups (the skip question shows over it).
  static Tutorial_Area* Build(engine::GameObject* parent);
};

}  // namespace game
