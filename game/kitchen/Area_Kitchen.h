// Stands in until the kitchen is built: the kitchen area, whose recipe table can be rebuilt.
#pragma once
#include "game/hall/Area.h"

namespace game {

class Area_Kitchen : public Area {
 public:
  // Rebuilds the recipes the kitchen offers from what the player holds (counted here).
  void Initialize_Recipe();

  int m_iRecipeRebuilds = 0;
};

}  // namespace game
