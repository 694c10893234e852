// A material slot of the spinning screen: takes a soul or a spinnable thread from the player's items
// through its picker, shows it, and empties again (dropping the run) when tapped while full.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class Item_UI;
class SelectScroll_Item;
class UI_Spinning;

class Button_SpinningAdd : public engine::Component {
 public:
  // The owned items a slot of that type offers: threads only when "normal" (special threads are
  // never spun again), any other type by its sub-category.
  static std::vector<int> Offered(const std::string& itemType);

  void Awake() override;

  // The slot's button.
  void OnClick();
  void Set_Select();
  // The picker's choice; -1 (the picker closing) does nothing.
  void Select_Threat(int itemCode);
  // Shows the item; into an empty slot it also sets the run up.
  void Add_Item(int itemCode);
  // Shows the code without starting anything (below 1: empty).
  void Init(int itemCode);
  void CheckAndSet();
  void SetIcon_PlusMode();
  void SetIcon_Reset();
  void Reset();
  int GetCurrentItemCode() const { return m_itemCode; }
  bool IsItemHere() const { return m_isItemHere; }
  bool IsScrollOpen() const;

  engine::Ref<SelectScroll_Item> m_itemSelect;
  std::string m_strItemType;
  engine::Ref<Item_UI> m_itemSlot;
  engine::Ref<engine::Image> m_buttonImage;
  int m_itemCode = 0;
  bool m_isItemHere = false;

 private:
  UI_Spinning* Screen();
  void Close_Picker();
  engine::Ref<UI_Spinning> m_ui;
};

}  // namespace game
