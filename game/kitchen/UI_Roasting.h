// Stand-in until the kitchen's roasting is built; then rewritten: the roasting screen.
// Until then: the roasting screen and its count.
#pragma once
#include "engine/core/Component.h"

namespace game {

class UI_Roasting : public engine::Component {
 public:
  // Puts the roasting count back to 1.
  void Set_Count_Reset() { m_iCount = 1; }

  int m_iCount = 1;
};

}  // namespace game
