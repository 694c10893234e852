// The strip of areas, one screen wide each: which areas are unlocked, which one is in view, and the
// moves between them (wrapping at both ends, so the strip reads as a ring).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

namespace engine {
class Transform;
}

namespace game {

class Area;
class Navigation;

class AreaManager : public Singleton<AreaManager> {
 public:
  static constexpr const char* kTypeName = "AreaManager";

  // One bit per area; bit n is also the area's index in m_Area.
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
  static constexpr int m_iAreaCount = 8;
  // One screen width in world units: the distance between neighbours on the strip.
  static constexpr float kAreaWidth = 10.8f;
  // A release must have moved the finger further than this (world units) to change area.
  static constexpr float kSwipeDistance = 3.6f;
  static constexpr float kUpSwipeDistance = 6.4f;

  static std::string Name(Area_Flag flag);
  // The number of the lowest set bit; -1 for a value below 1.
  static int Get_AreaIndex(Area_Flag flag);

  // Moves its object to the origin and unlocks the four starting areas.
  void Awake() override;
  // Hands every area its flag and lays the strip out.
  void Start() override;

  // The area at the flag's lowest set bit (none while that entry is empty); fails outright for a
  // flag of 0 or one past m_Area.
  Area* Get_Area(Area_Flag flag) const;
  // The area's position in the strip; -1 while it is locked.
  int Get_UseAreaIndex(Area_Flag flag) const;
  // Sets or clears the area's unlocked bit and its navigation button; the strip is not rebuilt.
  void Set_Area(Area_Flag flag, bool open);
  // Hands the strip its navigation bar, which takes the locks of the areas unlocked so far and the
  // area in view.
  void Set_Navigation(Navigation* navi);
  // Rebuilds the strip from the unlocked bits; the current position is kept.
  void Refresh_Area();
  // Shows the area at that strip position; below 0 wraps to the last, past the end to the first.
  void Change_Area(int position);
  // Shows that area; a locked one sends the view to the last strip position.
  void Change_Area(Area_Flag flag);
  // Unlocks an area; the position in view stays, so the area now there is shown unselected.
  void Open_Area(Area_Flag flag);
  void ChangeNext();
  void ChangeBefore();
  // Shows or hides the panel of the area in view.
  void Active_Area_UI(bool active);
  void LoadAllData();

  bool MOVEABLE() const { return m_isMoveable; }
  void MOVEABLE(bool value) { m_isMoveable = value; }
  int GetCurrentAreaIndex() const { return m_iCurrentArea; }
  // The flag of the area in view; 0 while the strip is empty.
  Area_Flag CurrentArea() const;

  // A finger on the manager's own collider behind the areas drags the view and swipes on release.
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  // By bit number; entries the scene has not laid out stay empty.
  std::vector<Area*> m_Area = std::vector<Area*>(m_iAreaCount, nullptr);
  engine::Ref<Navigation> m_navi;
  int m_iUseAreaFlag = 0;
  // The strip: the unlocked areas in ascending bit order.
  std::vector<Area*> m_UseAreaList;
  bool m_isMoveable = true;
  int m_iCurrentArea = 0;
  engine::Vector3 m_vCamOriginPos{0.0f, 0.0f, -10.0f};
  bool m_bMouseDown = false;
  engine::Vector3 m_vMousePos{};

 private:
  // The unlocked areas the scene has laid out, in bit order.
  std::vector<Area*> UnlockedAreas() const;
  // A scene or test that fills m_Area after creation gets its strip built on the first move.
  void RefreshIfLayoutChanged();
  // Places every listed area relative to the one in view, with the wrap-around neighbour.
  void LayOut();
  engine::Transform* MainCamera() const;

  std::vector<Area*> m_builtFrom;
};

}  // namespace game
