// Builds the runner event in the main scene: the manager and its tables, the event icon on the main
// screen, and the window with its stage, ready screen, doll choice, play screen and loading cover.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MiniGameController;
class UI_Main;

class MiniGameLayout {
 public:
  // Under the screen registry, beside the main screen whose bar carries the event icon.
  static MiniGameController* Build(engine::GameObject* registry, UI_Main* main);
};

}  // namespace game
