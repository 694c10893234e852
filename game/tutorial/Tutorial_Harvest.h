// The garden walkthrough's pieces over the harvest area: a pot, the shelf tabs, the plants' wants, a dead plant, the drying rack, the lamp and the reset.
#pragma once
#include <vector>

#include "game/tutorial/Tutorial_AreaPieces.h"

namespace game {

class Tutorial_Harvest : public Tutorial_AreaPieces {
 public:
  void Tuto(int stage) override;
  std::vector<engine::GameObject*> Pieces() const override { return {m_rightBox_Full.get(), m_pot.get(), m_items.get(), m_wantWater.get(), m_diedTree.get(), m_dry.get(), m_lamp.get(), m_reset.get()}; }

  engine::Ref<engine::GameObject> m_rightBox_Full;
  engine::Ref<engine::GameObject> m_pot;
  engine::Ref<engine::GameObject> m_items;
  engine::Ref<engine::GameObject> m_wantWater;
  engine::Ref<engine::GameObject> m_diedTree;
  engine::Ref<engine::GameObject> m_dry;
  engine::Ref<engine::GameObject> m_lamp;
  engine::Ref<engine::GameObject> m_reset;
};

}  // namespace game
