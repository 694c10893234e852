// Stands in until the hall subsystem is built: the first hall, with its open flag.
#pragma once
#include "game/hall/Area.h"

namespace game {

class Area_Hall : public Area {
 public:
  // The hall is open and customers come.
  bool m_isHallOpen = true;
};

}  // namespace game
