// Stand-in until the doll workshop is built; then rewritten: the workshop's area and its shelf dolls.
// Until then: the workshop's area, and the shelf dolls the hall may sell (none until the shelves are built, or
// those tests list).
#pragma once
#include <string>
#include <vector>

#include "game/hall/Area.h"

namespace game {

class Area_Doll : public Area {
 public:
  // Keys of the unlocked, sellable shelf dolls.
  std::vector<std::string> Get_DollKey_inShelf() const { return m_sellableKeys; }
  std::vector<std::string> m_sellableKeys;
};

}  // namespace game
