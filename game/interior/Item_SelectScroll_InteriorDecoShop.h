// One cell of the wall, table and coaster pickers: the item's interior picture, a price mark while it
// is not owned and a NEW badge once per newly got item; settling on it previews it in the hall.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/widgets/Item_SelectScroll.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class NewIcon;

class Item_SelectScroll_InteriorDecoShop : public engine::Cloneable<Item_SelectScroll_InteriorDecoShop, Item_SelectScroll> {
 public:
  // The cell template under parent: the slot's picture, the price mark "Icon" and a NEW badge.
  static Item_SelectScroll_InteriorDecoShop* Layout(engine::GameObject* parent, const std::string& name);

  void RemapReferences(const engine::CloneMap& map) override;
  using Item_SelectScroll::Initialize;
  // Binds and draws the item's thumbnail; false for a code that names no item.
  bool Initialize(int itemCode, SelectScroll_Parent* picker) override;
  // The price mark only on an unowned item with a dollar or heart price.
  void Refresh() override;
  // Previews the item in the hall as the wall, table or coaster, unless the picker is still being filled.
  void Selected() override;
  // Not while the picker is being filled, nor while the buy list covers the shop.
  bool Check_CanSelect() const;
  void Set_NewIcon_withItemCode(int itemCode);
  void Set_NewIcon(bool on);
  void Set_Type(const std::string& category) { m_categoryType = category; }

  engine::Ref<engine::Image> m_itemImage;
  engine::Ref<engine::Image> m_iconImage;
  engine::Ref<NewIcon> m_newIcon;
  std::string m_categoryType;
};

}  // namespace game
