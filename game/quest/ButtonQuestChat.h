// Stand-in until the quest screens are built; then rewritten: a quest customer's quest bubble.
// Until then: the quest bubble a quest customer shows over its seat, holding the offered quest's code and the
// seat it belongs to.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

class ButtonQuestChat : public engine::Cloneable<ButtonQuestChat> {
 public:
  // Fills the bubble for that seat and side; its text child "MiddleTextNormal" names the quest.
  void Init(const std::string& questCode, int seat, bool isLeft, int itemCode);

  std::string m_questCode;
  int m_index = 0;
  bool m_isLeft = true;
  int m_itemCode = 0;
};

}  // namespace game
