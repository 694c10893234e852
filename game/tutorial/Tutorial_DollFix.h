// The doll-repair walkthrough's pieces over the repair page: the doll, its wear, the thread, the cotton and the repair button.
#pragma once
#include <vector>

#include "game/tutorial/Tutorial_AreaPieces.h"

namespace game {

class Tutorial_DollFix : public Tutorial_AreaPieces {
 public:
  void Tuto(int stage) override;
  std::vector<engine::GameObject*> Pieces() const override { return {m_rightBox_Full.get(), m_doll.get(), m_items.get(), m_thread.get(), m_cotton.get(), m_finishFixDoll.get()}; }

  engine::Ref<engine::GameObject> m_rightBox_Full;
  engine::Ref<engine::GameObject> m_doll;
  engine::Ref<engine::GameObject> m_items;
  engine::Ref<engine::GameObject> m_thread;
  engine::Ref<engine::GameObject> m_cotton;
  engine::Ref<engine::GameObject> m_finishFixDoll;
};

}  // namespace game
