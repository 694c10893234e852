// The tea-shop walkthrough's pieces over the material shop: the list title, a shown item, the buy and sell buttons, the tabs, the item's note, its price and the filter.
#pragma once
#include <vector>

#include "game/tutorial/Tutorial_AreaPieces.h"

namespace game {

class Tutorial_TeaShop : public Tutorial_AreaPieces {
 public:
  void Tuto(int stage) override;
  std::vector<engine::GameObject*> Pieces() const override { return {m_rightBox_Full.get(), m_rightBox_info.get(), m_title.get(), m_item.get(), m_bottonButton.get(), m_navi.get(), m_note.get(), m_bill.get(), m_filter.get(), m_garvageButton.get()}; }

  engine::Ref<engine::GameObject> m_rightBox_Full;
  engine::Ref<engine::GameObject> m_rightBox_info;
  engine::Ref<engine::GameObject> m_title;
  engine::Ref<engine::GameObject> m_item;
  engine::Ref<engine::GameObject> m_bottonButton;
  engine::Ref<engine::GameObject> m_navi;
  engine::Ref<engine::GameObject> m_note;
  engine::Ref<engine::GameObject> m_bill;
  engine::Ref<engine::GameObject> m_filter;
  engine::Ref<engine::GameObject> m_garvageButton;
};

}  // namespace game
