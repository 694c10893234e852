// Stand-in until the interior decoration is built; then rewritten: the manager of the halls' interior items.
// Until then: the hall and item-type names the save store records, whether the interior edit mode is on, and
// the wall, table and coaster in use.
#pragma once
#include <string>

#include "engine/math/Vector3.h"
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

  // Rebuilds the hall's tile grid from the placed items; recorded until the interior is built.
  void Refresh(bool all);

  // Shows the item as the hall's wall, tables or coasters and makes it the current one; other
  // types change nothing (the hall's drawing comes with the interior decoration).
  void Change_InteriorDeco(InteriorType type, int itemCode);
  int m_iCurrentWall = 0;
  int m_iCurrentTable = 0;
  int m_iCurrentCoaster = 0;

  // How many of that interior item the player has; until placing is built, its stock count. // filled in by the legacy quest checker work
  int Get_InteriorCount(int itemCode) const;

  // filled in by the store item button work: places a new copy of the item in the first hall at the position (saved as
  // equipped when isSaving); recorded ("code saved|unsaved locked|unlocked") until placing is built.
  void Create_Interior(int itemCode, engine::Vector3 position, bool isSaving, bool isLock);
};

}  // namespace game
