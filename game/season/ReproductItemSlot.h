// One content item of a re-release part: its picture and count; a tap shows the item's card.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Item_UI;

class ReproductItemSlot : public engine::Component {
 public:
  void Init_ItemUI(int itemCode, int count);
  void OnClick_Item();

  engine::Ref<Item_UI> m_itemUI;
  int m_itemCode = 0;
};

}  // namespace game
