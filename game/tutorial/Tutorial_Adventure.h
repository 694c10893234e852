// The adventure walkthrough's pieces over the adventure window: the adventure card, the doll seats, the rewards, the capybara, the dolls and a special doll.
#pragma once
#include <vector>

#include "game/tutorial/Tutorial_AreaPieces.h"

namespace game {

class Tutorial_Adventure : public Tutorial_AreaPieces {
 public:
  void Tuto(int stage) override;
  std::vector<engine::GameObject*> Pieces() const override { return {m_rightBox_Full.get(), m_adventureSlot.get(), m_dollSlot.get(), m_items.get(), m_capybara.get(), m_dolls.get(), m_specialDoll.get()}; }

  engine::Ref<engine::GameObject> m_rightBox_Full;
  engine::Ref<engine::GameObject> m_adventureSlot;
  engine::Ref<engine::GameObject> m_dollSlot;
  engine::Ref<engine::GameObject> m_items;
  engine::Ref<engine::GameObject> m_capybara;
  engine::Ref<engine::GameObject> m_dolls;
  engine::Ref<engine::GameObject> m_specialDoll;
};

}  // namespace game
