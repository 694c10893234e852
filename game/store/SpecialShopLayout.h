// Lays out the special shop screen: the coloured panel with the shopkeeper's line, the four category
// tabs, two rows of offers beside the ad-gift slot, and the refresh button.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class SpecialShopUI;

class SpecialShopLayout {
 public:
  // The screen's tree under screen (kept hidden by its caller) and its component.
  static SpecialShopUI* Build(engine::GameObject* screen);
};

}  // namespace game
