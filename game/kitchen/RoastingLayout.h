// Lays out the roasting screen: timer, quality gauge, pot with its tea and finger guide, basket and picker,
// count chooser, start button, reward icon, and the machine panel or its upgrade button.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class UI_Roasting;

class RoastingLayout {
 public:
  static void Build_Screen(UI_Roasting* screen);

 private:
  static void Build_Pot(UI_Roasting* screen, engine::GameObject* root);
  static void Build_Basket(UI_Roasting* screen, engine::GameObject* root);
  static void Build_Count(UI_Roasting* screen, engine::GameObject* root);
  static void Build_Machine(UI_Roasting* screen, engine::GameObject* root);
};

}  // namespace game
