// The add slot at the end of a picker: opens the shop page where more of the listed kind are sold.
#pragma once
#include <string>

#include "game/core/ItemManager.h"
#include "game/widgets/Item_SelectScroll.h"

namespace game {

class SelectScroll;

class UI_ScrollAddIcon : public engine::Cloneable<UI_ScrollAddIcon, Item_SelectScroll> {
 public:
  // An add slot under parent: the slot tree with a "+" label.
  static UI_ScrollAddIcon* Layout(engine::GameObject* parent, const std::string& name);

  // Remembers the picker and the shop page; the slot's button becomes the picker's centre tap.
  void Init(SelectScroll_Parent* picker, ItemManager::SHOP_TYPE type, const std::string& category,
            const std::string& subCategory);
  // Remembers the snapping scroll and the shop page only.
  void Init(SelectScroll* scroll, ItemManager::SHOP_TYPE type, const std::string& category,
            const std::string& subCategory);
  // Opens the shop on the page; nothing while a tutorial runs.
  void GoToShop();
  void OnClick() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  std::string Get_Name() override;

  ItemManager::SHOP_TYPE m_type = ItemManager::SHOP_TYPE::end;
  std::string m_category;
  std::string m_subCategory;
};

}  // namespace game
