// The kitchen as it stands in the scene: the screen with the cup panel and its buttons, the seven
// displays' twelve slots in the kitchen area, and the sink, each built in code.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class Kitchen_Display;
class UI_Kitchen;

class KitchenLayout {
 public:
  // The cup panel (cup picture, layer template), the cooking and wash buttons, on a canvas of the screen.
  static void Build_Screen(UI_Kitchen* screen);
  // Twelve display slots in a 4 x 3 grid (world units around the area's centre) and the sink.
  static Kitchen_Display* Build_Displays(engine::GameObject* area);
  // Gives the strip's kitchen entry its kitchen (displays included) and this screen, when the scene
  // has laid out a plain area there.
  static void Ensure_Area(UI_Kitchen* screen);
};

}  // namespace game
