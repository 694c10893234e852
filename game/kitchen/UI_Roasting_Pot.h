// The machine's pot and spoon over the roasting pot, shown while the machine is switched on.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class UI_Roasting_Pot : public engine::Component {
 public:
  void SetAutoMode();
  void SetManualMode();

  engine::Ref<engine::GameObject> m_upgradePot;
  engine::Ref<engine::GameObject> m_spoon;
};

}  // namespace game
