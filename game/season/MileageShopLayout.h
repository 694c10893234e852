// Builds the event mileage shop in the main scene: its screen over the main screen and its button on the
// hall screen, handed to the manager.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MileageShopUI;
class MileageShop_DollAccShop;

class MileageShopLayout {
 public:
  // The screen under the registry (hidden), the button under the hall screen.
  static MileageShopUI* Build(engine::GameObject* registry, engine::GameObject* hallScreen);
  // The doll-accessory mileage shop: its screen under the registry (hidden), handed to the store.
  static MileageShop_DollAccShop* Build_DollAcc(engine::GameObject* registry);
};

}  // namespace game
