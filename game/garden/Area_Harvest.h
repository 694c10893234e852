// Stand-in until the harvest garden is built; then rewritten: the garden area.
// Until then: the garden area and the end of its supply buff.
#pragma once
#include <string>

#include "game/hall/Area.h"

namespace game {

class Area_Harvest : public Area {
 public:
  // What the garden's picker lists.
  enum class Mode { NONE = 0, Pot = 1, Dirt = 2, Plant = 3, Dry = 4 };
  static const char* Name(Mode mode);

  // End time of the garden's supply buff, "yyyyMMddHHmmss" (UTC); empty when none runs.
  std::string m_strSupplyBuffDestTime;
};

}  // namespace game
