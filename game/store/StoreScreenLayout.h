// Lays out the store's screen objects: the shop frame with its list frame (title, close and caution
// buttons, the currency and material lists, the item info popup under the material list), the offer buttons.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class StoreManager;

class StoreScreenLayout {
 public:
  // The store under parent ("StoreManager"), every screen hidden.
  static StoreManager* Build(engine::GameObject* parent);
};

}  // namespace game
