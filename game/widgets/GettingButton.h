// A button of the getting-effect family that keeps two flags and does nothing else.
#pragma once
#include "engine/core/Component.h"

namespace game {

class GettingButton : public engine::Cloneable<GettingButton> {
 public:
  bool m_canIncrease = false;
  bool m_canDecrease = false;
};

}  // namespace game
