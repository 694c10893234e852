// The spinning walkthrough's pieces over the spinning area: the souls, the wheel's doll, the soul and thread slots, the guide, the gauge, the want icon and the special doll.
#pragma once
#include <vector>

#include "game/tutorial/Tutorial_AreaPieces.h"

namespace game {

class Tutorial_Spin : public Tutorial_AreaPieces {
 public:
  void Tuto(int stage) override;
  std::vector<engine::GameObject*> Pieces() const override { return {m_rightBox_Full.get(), m_OolItems.get(), m_Doll.get(), m_OolSlot.get(), m_threadSlot.get(), m_guide.get(), m_gauge.get(), m_gaugeFull.get(), m_want.get(), m_specDoll.get()}; }

  engine::Ref<engine::GameObject> m_rightBox_Full;
  engine::Ref<engine::GameObject> m_OolItems;
  engine::Ref<engine::GameObject> m_Doll;
  engine::Ref<engine::GameObject> m_OolSlot;
  engine::Ref<engine::GameObject> m_threadSlot;
  engine::Ref<engine::GameObject> m_guide;
  engine::Ref<engine::GameObject> m_gauge;
  engine::Ref<engine::GameObject> m_gaugeFull;
  engine::Ref<engine::GameObject> m_want;
  engine::Ref<engine::GameObject> m_specDoll;
};

}  // namespace game
