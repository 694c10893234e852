/*
 * Finds the garden in its place on the area strip and measures the time to its saved supply buff
 * end, answering 0 when no garden stands there.
 */
#include "game/garden/CoreGardenSupply.h"

#include <vector>

#include "game/core/TimeManager.h"
#include "game/garden/Area_Harvest.h"
#include "game/hall/AreaManager.h"

namespace game {

double CoreGardenSupply::SupplyBuffLeft() {
  const std::vector<Area*>& areas = AreaManager::instance()->m_Area;
  const size_t slot = 6;  // Tea_Harvest is the seventh bit of the strip
  if (areas.size() <= slot) return 0.0;
  auto* garden = dynamic_cast<Area_Harvest*>(areas[slot]);
  return garden ? TimeManager::Calculate_TimeDiff(garden->m_strSupplyBuffDestTime) : 0.0;
}

}  // namespace game
