// Stand-in until the doll workshop is built; then rewritten: the doll screens.
// Until then: whether any of the doll screens is open.
#pragma once
#include "engine/core/Component.h"

namespace game {

class UI_Doll : public engine::Component {
 public:
  // True when neither the repair nor the making screen nor the doll shelf is shown.
  bool IsTurnOff_UI() const { return !m_isScreenShown; }

  // Stands for the doll screens being shown until they exist.
  bool m_isScreenShown = false;
};

}  // namespace game
