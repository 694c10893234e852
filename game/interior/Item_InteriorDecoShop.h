// One cell of the older wall, table and coaster picker: the item's picture, a price mark while it is not
// owned and a NEW badge; a tap centres it.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/core/Item.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class SelectScroll_Shop;

class Item_InteriorDecoShop : public engine::Cloneable<Item_InteriorDecoShop, Item> {
 public:
  // A cell under parent: a tap area with children "Sprite", "Price" and "New".
  static Item_InteriorDecoShop* Layout(engine::GameObject* parent, const std::string& name);

  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;
  // Binds the cell to the item (nothing more for an unknown item), remembers the picker and draws the
  // item's interior picture.
  void SetUI(int itemCode, SelectScroll_Shop* picker);
  void Set_NewIcon(bool on);
  // A tap centres the cell in its picker and hides its badge.
  void OnClick();

  engine::Ref<SelectScroll_Shop> m_selectScroll;
  engine::Ref<engine::Image> m_sprite;
  engine::Ref<engine::GameObject> m_price;
  engine::Ref<engine::GameObject> m_newIcon;
};

}  // namespace game
