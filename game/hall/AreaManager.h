// Stands in until the hall subsystem is built: the strip of areas the player swipes along, the area
// list and the swipe flag. Every laid-out area counts as unlocked until the areas' locks are built.
#pragma once
#include <string>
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
  static std::string Name(Area_Flag flag);

  // The area at the position of the flag's lowest set bit; fails outright for a flag of 0 or one
  // past the list.
  Area* Get_Area(Area_Flag flag) const;
  // The area's position among the unlocked areas; -1 when it is locked or not laid out.
  int Get_UseAreaIndex(Area_Flag flag) const;
  // Move the view to the next or previous unlocked area, wrapping at both ends.
  void ChangeNext();
  void ChangeBefore();
  // Moves the view to that area; nothing when it is locked.
  void Change_Area(Area_Flag flag);
  // Shows or hides the current area's screen.
  void Active_Area_UI(bool active);
  // The flag of the area in view.
  Area_Flag CurrentArea() const;

  // While true the player may swipe between areas.
  bool m_isMoveable = false;
  // By the bits of Area_Flag; the areas are children of this object, the strip, each placed where
  // the strip is moved to bring it into view (strip x = - the area's local x).
  std::vector<Area*> m_Area;
  // Position of the area in view among the unlocked areas.
  int m_iCurrentIndex = 0;

 private:
  std::vector<int> UnlockedSlots() const;
  void MoveTo(int unlockedIndex);
};

}  // namespace game
