// Lays out the doll accessory screen: the doll's picture and picker, the doll and confirm buttons,
// the category and tab rows, the accessory grid and the how-to panel.
#pragma once
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class UI_DollAcc;

class DollAccLayout {
 public:
  static void Build(UI_DollAcc* screen);
  // Tab index of count in the second row, at its place in the row, with its new mark.
  static engine::GameObject* TabButton(engine::GameObject* root, const std::string& name, const std::string& label, int index,
                                       int count);
  // The highlighted or normal look of a category or tab button.
  static void Tint(engine::GameObject* button, bool selected);
};

}  // namespace game
