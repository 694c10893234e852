// The item picker: the held items of a category with optional category buttons above the strip
// and an add slot at the end that opens the shop.
#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/ItemManager.h"
#include "game/widgets/SelectScroll_Parent.h"

namespace game {

class UI_ScrollAddIcon;

class SelectScroll_Item : public engine::Cloneable<SelectScroll_Item, SelectScroll_Parent> {
 public:
  // A picker strip with an item slot template, an add slot template and a category button template.
  template <class T = SelectScroll_Item>
  static T* LayoutAs(engine::GameObject* parent, const std::string& name);

  void RemapReferences(const engine::CloneMap& map) override;
  void Update() override;
  void OnDisable() override;

  // Opens the picker at a world position.
  void Initialize(const std::vector<int>& codes, Func func, engine::Vector3 position, ItemManager::SHOP_TYPE type,
                  const std::string& category, const std::string& subCategory);
  // Opens the picker: shows it, builds the slots, then runs the opening effect.
  void Initialize(const std::vector<int>& codes, Func func, ItemManager::SHOP_TYPE type, const std::string& category,
                  const std::string& subCategory);
  void Category_Initialize(const std::string& category, const std::string& subCategory,
                           const std::vector<std::string>& subInfos, const std::vector<std::string>& iconNames);
  void Clear_Category();
  void UnSelect_AllCategory();
  // A category button's action: lists the held items of that sub-category and sub-info.
  virtual void Change_SubInfo(const std::string& subCategory, const std::string& subInfo);
  // Rebuilds the slots, with the add slot last unless the shop type is end.
  virtual void Change_ItemList(const std::vector<int>& codes);
  // Glides to the first slot bound to the code, at the end of this frame.
  void Set_Index(int itemCode);
  // How many of the item the doll being made uses already; 0 outside the doll-making thread screen.
  virtual int Get_UseItemCount(int itemCode) const;
  void Set_Animation() override;
  void Play_SFXSound() override;
  void Refresh() override;
  // Resets to the first slot (with the flag), then selects the middle slot and lets the picker snap.
  virtual void Start_Effect(bool flag);

  engine::Ref<UI_ScrollAddIcon> m_addIcon;
  engine::Ref<engine::Button> m_categoryBtn;
  std::string m_strCategory;
  std::string m_strSubCategory;
  std::vector<engine::Ref<engine::GameObject>> m_categoryBtns;
  ItemManager::SHOP_TYPE m_eShopType = ItemManager::SHOP_TYPE::end;
  std::vector<std::string> m_subInfos;
  bool m_init = false;
  engine::Ref<UI_ScrollAddIcon> m_addIconExist;

 protected:
  static void BuildExtras(engine::GameObject* go);
  void BindExtras();
};

}  // namespace game

#include "game/widgets/Item_SelectScroll.h"

namespace game {
template <class T>
T* SelectScroll_Item::LayoutAs(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* holder = engine::GameObject::Create(name + "Template", parent, true);
  Item_SelectScroll* slot = Item_UI::LayoutAs<Item_SelectScroll>(holder, "Item");
  T* picker = SelectScroll_Parent::LayoutAs<T>(parent, name, slot->gameObject());
  engine::GameObject::Destroy(holder);
  BuildExtras(picker->gameObject());
  picker->BindExtras();
  return picker;
}
}  // namespace game
