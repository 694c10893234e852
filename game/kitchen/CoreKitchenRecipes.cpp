/*
 * Passes a rebuild request on to the strip's kitchen area, and logs a warning when looking it up
 * throws.
 */
#include "game/kitchen/CoreKitchenRecipes.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/hall/AreaManager.h"
#include "game/kitchen/Area_Kitchen.h"

namespace game {

void CoreKitchenRecipes::RebuildRecipes() {
  Area* kitchen = nullptr;
  try {
    kitchen = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Kitchen);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("ItemManager: no kitchen to rebuild its recipes: ") + e.what());
  }
  // The cast gives null for a failed lookup and for an area of another type, so both end without a
  // rebuild.
  if (auto* k = dynamic_cast<Area_Kitchen*>(kitchen)) k->Initialize_Recipe();
}

}  // namespace game
