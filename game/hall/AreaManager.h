// Stands in until the hall subsystem is built: the area list and the swipe flag start-up uses.
#pragma once
#include <vector>

#include "game/core/Singleton.h"

namespace game {

class Area;

class AreaManager : public Singleton<AreaManager> {
 public:
  static constexpr const char* kTypeName = "AreaManager";

  // One bit per area, in the order of m_Area.
  enum class Area_Flag {
    Title = 1,
    Doll_Spnning = 2,
    Doll_Create = 4,
    Hall_First = 8,
    Hall_Sceond = 16,
    Kitchen = 32,
    Tea_Harvest = 64,
    Tea_Roasting = 128,
  };

  // The area at the position of the flag's lowest set bit; fails outright for a flag of 0 or one
  // past the list.
  Area* Get_Area(Area_Flag flag) const;

  // While true the player may swipe between areas.
  bool m_isMoveable = false;
  std::vector<Area*> m_Area;
};

}  // namespace game
