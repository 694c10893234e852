// Stands in until the kitchen subsystem is built: the roasting screen and its count.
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
