// What core asks of the kitchen: to rebuild its recipe list when an item correction takes a
// material away.
#pragma once
#include "game/core/HookSlot.h"

namespace game {

class IKitchenRecipes {
 public:
  virtual ~IKitchenRecipes() = default;
  // The kitchen of the loaded scene works out its recipes again; nothing when there is none.
  virtual void RebuildRecipes() = 0;

  // The composition root registers the implementation at start; nullptr takes it back.
  static void Set(IKitchenRecipes* impl) { HookSlot<IKitchenRecipes>::Set(impl); }
  // The registered one, else a neutral one that rebuilds nothing.
  static IKitchenRecipes& Get();
};

}  // namespace game
