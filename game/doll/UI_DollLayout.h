// Lays out the doll workshop's screen: the workshop buttons, the making and repair panels' places and
// the shelf screen with its tabs, nine slots, lock count and how-to button.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class UI_Doll;

class UI_DollLayout {
 public:
  static constexpr const char* kRootName = "DollCanvas";
  static void Build(UI_Doll* screen);
  // The shelf screen under a built workshop screen, hidden; none when the screen is not built.
  static engine::GameObject* BuildShelf(UI_Doll* screen);
};

}  // namespace game
