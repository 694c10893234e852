// Stand-in until the harvest garden is built; then rewritten: a cell of the harvest item picker.
// Until then: one cell of the harvest item picker, selectable when the player owns the item.
#pragma once
#include "game/widgets/Item_UI.h"

namespace game {

class Item_HarvestScroll : public engine::Cloneable<Item_HarvestScroll, Item_UI> {
 public:
  using Item_UI::Initialize;
  bool Initialize(int itemCode, SelectScroll* scroll) override;
  // Redraws the held count.
  void Refresh() override;
  // Opens the shop on the item's first shop type that is not "special".
  void OnClick_Add();
  bool CanSelect() const { return m_canSelect; }

  bool m_canSelect = false;
};

}  // namespace game
