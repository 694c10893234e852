// The garden as core sees it: the supply buff of the strip's garden area.
#pragma once
#include "game/core/IGardenSupply.h"

namespace game {

class CoreGardenSupply : public IGardenSupply {
 public:
  double SupplyBuffLeft() override;
};

}  // namespace game
