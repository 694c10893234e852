// One cell of the garden's item picker: a harvest item with its held count, pickable while one is
// held; a pot, dirt or seed the player lacks shows the "+" that leads to the shop.
#pragma once
#include <string>

#include "game/widgets/Item_UI.h"

namespace game {

class GetToastEffect;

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
  // A floating money label 50 units above the cell, on the harvest screen.
  void Instantiate_Toast(const std::string& type, int amount);

  engine::Ref<engine::GameObject> m_addIcon;
  // The label's template; a plain toast when there is none.
  engine::Ref<GetToastEffect> m_moneyEffect;
  bool m_canSelect = false;
};

}  // namespace game
