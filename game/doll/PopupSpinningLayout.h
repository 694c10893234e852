// Lays out the spinning screen's count popup and the button beside the helper's that opens it.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class PopupSpinningUI;
class UI_Spinning;

class PopupSpinningLayout {
 public:
  static PopupSpinningUI* Build(UI_Spinning* screen, engine::GameObject* root);
};

}  // namespace game
