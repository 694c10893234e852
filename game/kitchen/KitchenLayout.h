// The kitchen as it stands in the scene: the screen with the cup panel and its buttons, the seven
// displays' twelve slots in the kitchen area, and the sink, each built in code.
#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Component;
class GameObject;
class RectTransform;
class Slider;
}  // namespace engine

namespace game {

class Kitchen_Display;
class UI_Kitchen;

class KitchenLayout {
 public:
  // The screen on a canvas of its own: shelf tabs, cup panel (cup picture, layer template), the
  // cooking, wash, how-to and clear buttons, the relocate and name switches, the book and the ice machine.
  static void Build_Screen(UI_Kitchen* screen);
  // Twelve display slots in a 4 x 3 grid (world units around the area's centre) and the sink.
  static Kitchen_Display* Build_Displays(engine::GameObject* area);
  // Gives the strip's kitchen entry its kitchen (displays included) and this screen, when the scene
  // has laid out a plain area there.
  static void Ensure_Area(UI_Kitchen* screen);

  // Centres a widget at a canvas point (origin lower left).
  static void At(const engine::Component* widget, engine::Vector2 centre);
  static void At(engine::RectTransform* rect, engine::Vector2 centre);
  // A gauge that nothing drags: "Slider" with "Fill Area/Fill".
  static engine::Slider* Build_Gauge(engine::GameObject* parent, engine::Vector2 size);

 private:
  // A caption and a slider-looking switch in the box: "Slider" with "Fill Area" (fill and label)
  // and "Handle Slide Area/Handle/HandleImage".
  static engine::Slider* Build_Switch(engine::GameObject* box, const std::string& caption, const std::string& onLabel);
  static void Build_ShelfTabs(UI_Kitchen* screen, engine::GameObject* root);
  static void Build_DecoBook(UI_Kitchen* screen, engine::GameObject* root);
  static void Build_IceMachine(UI_Kitchen* screen, engine::GameObject* root);
};

}  // namespace game
