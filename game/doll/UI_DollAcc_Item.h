// One cell of the accessory screen's list: an owned accessory with its count, selection frame, event
// icon and new mark, or the add cell that opens the accessory shop.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/widgets/Item_UI.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class UI_DollAcc;

class UI_DollAcc_Item : public engine::Cloneable<UI_DollAcc_Item, Item_UI> {
 public:
  // A cell under parent: the item slot, the add icon "AddIcon", the frame "Select", the event icon
  // "Special", the name "Name" and the new mark "New".
  static UI_DollAcc_Item* Layout(engine::GameObject* parent, const std::string& name, engine::Vector2 size);

  UI_DollAcc_Item() = default;
  UI_DollAcc_Item(const UI_DollAcc_Item& o);
  void RemapReferences(const engine::CloneMap& map) override;

  // The cell's tap: tries the accessory on, or opens the shop from the add cell.
  void OnClick() override;
  void OnClick_Item();
  void Set_Select(bool selected);
  void Set_NewIcon(bool on);
  void Display_Special();
  void Enable_AddIcon();
  void Enable_Item();
  // The accessory's code; 0 for the add cell.
  int Code() const;
  void Set_Count(int count);

  engine::Ref<UI_DollAcc> m_uiDollAcc;
  engine::Ref<engine::GameObject> m_itemUI;
  engine::Ref<engine::GameObject> m_addIcon;
  engine::Ref<engine::GameObject> m_select;
  engine::Ref<engine::Image> m_specialIcon;
  // The mark's object itself: a copied cell carries no NewIcon component of its own.
  engine::Ref<engine::GameObject> m_newIcon;
  engine::Ref<engine::Text> m_name;
  bool m_isAdd = false;
};

}  // namespace game
