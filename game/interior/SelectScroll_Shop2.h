// The interior shop page's item picker of walls, tables or coasters: it snaps like every item
// picker but stays open, and once the player has released a press on it, its info panel follows
// the middle item.
#pragma once
#include <string>

#include "engine/math/Vector3.h"
#include "game/widgets/SelectScroll_Item.h"

namespace game {

class SelectScroll_Shop2 : public engine::Cloneable<SelectScroll_Shop2, SelectScroll_Item> {
 public:
  // An item picker strip (the child names of SelectScroll_Item::LayoutAs).
  static SelectScroll_Shop2* Layout(engine::GameObject* parent, const std::string& name);

  void Awake() override;
  // Shows the scrollbar and hides the empty-space button, so a tap beside the picker keeps it open.
  void OnEnable() override;
  void Update() override;
  // Sends nothing and keeps the category buttons.
  void OnDisable() override {}

  // A side slot glides to the middle; the middle one reports its code (the add slot opens the shop
  // and reports -1). The picker stays open.
  void Click_SelectItem(Item_SelectScroll* slot) override;
  // Waits three frame ends, then selects the middle slot and lets the picker snap.
  void Start_Effect(bool flag) override;
  bool Select() const { return m_canSelect; }
  void Select(bool value) { m_canSelect = value; }
  // Bound to the strip's value change: after the first release inside the picker, updates the info
  // panel at the end of the frame.
  void OnScrollValueChange(float value);
  // Shows the middle slot's item in the interior shop's info panel.
  void Update_ShopInfo();

  engine::Vector3 m_startPos{};
  bool m_isSelected = false;
  bool m_canSelect = false;
};

}  // namespace game
