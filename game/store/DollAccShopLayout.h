// Lays out the doll-accessory draw screen: the category buttons, the category's picture, name, text and
// price, the draw button, the links to the mileage shop and the decoration screen, the how-to and the
// chance page.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class UI_DollAccShop;

class DollAccShopLayout {
 public:
  // The hidden screen "DollDecoShop" under parent; its component is added last.
  static UI_DollAccShop* Build(engine::GameObject* parent);
};

}  // namespace game
