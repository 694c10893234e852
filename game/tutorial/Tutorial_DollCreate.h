// The doll-making walkthrough's pieces over the making page: the doll, the patterns, the threads, the cotton, a pattern's picker, the make button and the book button.
#pragma once
#include <vector>

#include "game/tutorial/Tutorial_AreaPieces.h"

namespace game {

class Tutorial_DollCreate : public Tutorial_AreaPieces {
 public:
  void Tuto(int stage) override;
  std::vector<engine::GameObject*> Pieces() const override { return {m_rightBox_Full.get(), m_doll.get(), m_paper.get(), m_items.get(), m_cotton.get(), m_paperItem.get(), m_finishCreateDoll.get(), m_buttonNote.get()}; }

  engine::Ref<engine::GameObject> m_rightBox_Full;
  engine::Ref<engine::GameObject> m_doll;
  engine::Ref<engine::GameObject> m_paper;
  engine::Ref<engine::GameObject> m_items;
  engine::Ref<engine::GameObject> m_cotton;
  engine::Ref<engine::GameObject> m_paperItem;
  engine::Ref<engine::GameObject> m_finishCreateDoll;
  engine::Ref<engine::GameObject> m_buttonNote;
};

}  // namespace game
