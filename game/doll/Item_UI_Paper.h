// Stand-in until the doll workshop is built; then rewritten: a paper pattern slot of the doll pickers.
// Until then: a paper pattern slot, selectable when the player owns at least one of the pattern.
#pragma once
#include "game/widgets/Item_UI.h"

namespace game {

class Item_UI_Paper : public engine::Cloneable<Item_UI_Paper, Item_UI> {
 public:
  using Item_UI::Initialize;
  bool Initialize(int itemCode, SelectScroll* scroll) override {
    bool ok = Item_UI::Initialize(itemCode, scroll);
    m_canSelect = m_itemInfo && m_itemInfo->m_iItemCount > 0;
    return ok;
  }
  bool CanSelect() const { return m_canSelect; }

  bool m_canSelect = false;
};

}  // namespace game
