// A quest customer's speech bubble over its seat: names the quest it brought; a tap opens the book's
// quest page.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

class ButtonQuestChat : public engine::Cloneable<ButtonQuestChat> {
 public:
  // Makes the bubble's box tappable (a copied bubble binds itself again).
  void Awake() override;
  // Fills the bubble for that seat and side; its text child "MiddleTextNormal" shows the quest's name.
  void Init(const std::string& questCode, int seat, bool isLeft, int itemCode);
  // Opens the book on the quest page.
  void OnClick();

  std::string m_questCode;
  int m_index = 0;
  bool m_isLeft = true;
  int m_itemCode = 0;
};

}  // namespace game
