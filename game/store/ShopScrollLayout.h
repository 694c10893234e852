// Lays out a shop list: its category and sub-category tab rows, the scroll view with the slot root (the
// material list's "banner", "long" and "item" sections) and the hidden templates of its slots and tabs.
#pragma once
#include "game/core/ItemManager.h"

namespace engine {
class GameObject;
}

namespace game {

class ShopScroll;

class ShopScrollLayout {
 public:
  // The list on the object, which stands as a rectangle of the list's size.
  static ShopScroll* Build(engine::GameObject* go, ItemManager::SHOP_TYPE type);
};

}  // namespace game
