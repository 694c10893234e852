// The roasting basket: a tap opens the picker of owned roastable items, the chosen one goes into the pot;
// a second tap takes it out again.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class RoastingPot;
class SelectScroll_Roasting;
class Slot_SpinningAdd;
class UI_Roasting;

class Button_RoastingAdd : public engine::Component {
 public:
  void Awake() override;

  void Init(int itemCode);
  void Add_Item(int itemCode);
  void OnClick();
  // Fills the picker with the owned roastable items; a toast when there are none.
  void Set_Select();
  void Select_Threat(int itemCode);
  void SetIcon_PlusMode();
  void SetIcon_Reset();
  void TurnOn_basket();
  void TurnOff_basket();
  void Set_Scroll(bool shown);
  bool IsItemHere() const { return m_isItemHere; }

  engine::Ref<SelectScroll_Roasting> m_scroll;
  // The item's view inside the pot.
  engine::Ref<Slot_SpinningAdd> m_itemSlot;
  engine::Ref<engine::GameObject> m_basket;
  engine::Ref<engine::Image> m_buttonImage;
  engine::Ref<UI_Roasting> m_ui;
  engine::Ref<RoastingPot> m_pot;
  int m_itemCode = 0;
  bool m_isItemHere = false;

 private:
  bool PickerOpen() const;
};

}  // namespace game
