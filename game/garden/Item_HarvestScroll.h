// One cell of the garden's item picker: a harvest item with its held count, pickable while one is
// held; a pot, dirt or seed the player lacks shows the "+" that leads to the shop.
#pragma once
#include "game/widgets/Item_UI.h"

namespace game {

class Item_HarvestScroll : public engine::Cloneable<Item_HarvestScroll, Item_UI> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;

  using Item_UI::Initialize;
  bool Initialize(int itemCode, SelectScroll* scroll) override;
  // Redraws the held count, the pick mark and the "+".
  void Refresh() override;
  // Opens the shop of each of the item's shop types but "special" on its category; the last stays open.
  void OnClick_Add();
  bool CanSelect() const { return m_canSelect; }

  engine::Ref<engine::GameObject> m_addIcon;
  bool m_canSelect = false;
};

}  // namespace game
