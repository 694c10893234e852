// Stands in until the interior decoration is built: the hall and item-type names the save store
// records, and whether the interior edit mode is on.
#pragma once
#include <string>

#include "game/core/Singleton.h"

namespace game {

class InteriorManager : public Singleton<InteriorManager> {
 public:
  static constexpr const char* kTypeName = "InteriorManager";

  enum class InteriorType { Wall = 0, Furniture = 1, WallFurniture = 2, Deco = 3, WallDeco = 4, Celling = 5, Table = 6, Coaster = 7 };
  // The two halls; saved by name.
  enum class Parent { Hall_First = 0, Hall_Second = 1 };

  static std::string Name(Parent parent);

  // True while the interior edit mode is on.
  bool MODE() const { return m_isMode; }

  bool m_isMode = false;
};

}  // namespace game
