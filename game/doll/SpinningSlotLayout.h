// Builds the spinning screen's four slots: the soul and thread slots with their item pickers, the
// helper-doll slot with its seat and the small shelf with the buff-doll slot, each with a doll picker.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class UI_Spinning;

class SpinningSlotLayout {
 public:
  // The material slots go under slots (hidden with it while a run spins or a product waits).
  static void Build_MaterialSlots(UI_Spinning* screen, engine::GameObject* slots);
  static void Build_DollSlots(UI_Spinning* screen, engine::GameObject* root);
  // The four slots' pickers, built last so that an open one lies over the whole screen.
  static void Build_Pickers(UI_Spinning* screen, engine::GameObject* root);
};

}  // namespace game
