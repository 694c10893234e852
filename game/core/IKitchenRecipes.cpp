/*
 * Turns a rebuild request into a logged no-op for as long as no kitchen is registered.
 */
#include "game/core/IKitchenRecipes.h"

#include "game/core/HookLog.h"

namespace game {

namespace {

class NoKitchenRecipes : public IKitchenRecipes {
 public:
  void RebuildRecipes() override { HookLog::Missing("IKitchenRecipes"); }
};

}  // namespace

IKitchenRecipes& IKitchenRecipes::Get() {
  static NoKitchenRecipes none;
  return HookSlot<IKitchenRecipes>::Or(none);
}

}  // namespace game
