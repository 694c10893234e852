// Stands in until the hall subsystem is built: the title screen as far as the back key looks.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class UI_Title : public engine::Component {
 public:
  // True when the title screen has no today's-menu popup or that popup is closed.
  bool IsTurnOff_UI() const;

  engine::Ref<engine::GameObject> m_todayMenuPopup;
};

}  // namespace game
