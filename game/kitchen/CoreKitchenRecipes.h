// The kitchen as core sees it: the kitchen area of the strip rebuilds its recipes.
#pragma once
#include "game/core/IKitchenRecipes.h"

namespace game {

class CoreKitchenRecipes : public IKitchenRecipes {
 public:
  void RebuildRecipes() override;
};

}  // namespace game
