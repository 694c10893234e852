// The decoration of the halls: the placed interior items in their three lists (kept, owned in the
// hall, being installed), the wall, table and coaster designs, the tile grid, and the edit mode in
// which the player moves, adds, removes, buys and sells items.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"
#include "game/interior/InteriorGrid.h"

namespace engine {
class GameObject;
}

namespace game {

class Item_Interior;
class Interior_WallParent;
class Area_Hall;
class InteriorModeUI;
struct InteriorRecord;

class InteriorManager : public Singleton<InteriorManager> {
 public:
  static constexpr const char* kTypeName = "InteriorManager";

  enum class InteriorType { Wall = 0, Furniture = 1, WallFurniture = 2, Deco = 3, WallDeco = 4, Celling = 5, Table = 6, Coaster = 7 };
  // The two halls; saved by name.
  enum class Parent { Hall_First = 0, Hall_Second = 1 };
  using State = InteriorGrid::State;
  using UI_Refresh_Func = std::function<void()>;

  static std::string Name(Parent parent);
  // The hall of a saved name; the first hall for anything else.
  static Parent ParentOf(const std::string& name);
  // Whether the player owns the second hall ("item_addhall").
  static bool Has_SecondHall();

  // Binds the scene parts: the hall, its item layer, the wall sections and the edit-mode screen (its
  // reset button, middle line and veil), then reloads the hall from the save.
  void Attach(Area_Hall* hall, engine::GameObject* layer, std::vector<Interior_WallParent*> walls, InteriorModeUI* screen);

  void Awake() override;
  void Start() override;
  void Update() override;

  // True while the interior edit mode is on.
  bool MODE() const { return m_isInteriorMode; }
  // True from the moment the edit screen shows until it has gone, the mode's own steps included.
  bool Is_Editing() const;
  int ORDER_NUMBER() const { return m_orderNumber; }
  int Get_Wall() const { return m_iCurrentWall; }
  int Get_Table() const { return m_iCurrentTable; }
  int Get_Coaster() const { return m_iCurrentCoaster; }

  // ---- the lists ----
  // Destroys every placed item and places the kept layout again from the save.
  void Initialize();
  // Puts a new item in the first hall: kept (from the save) or being set (from the shop), in which
  // case it joins the owned items while the player owns more than stand in the hall.
  engine::GameObject* Create_Interior(int itemCode, engine::Vector3 position, bool isSaving, bool isLock);
  // A package's item, or none when every owned copy already stands in the hall.
  engine::GameObject* Create_Interior_forPackage(int itemCode, engine::Vector3 position);
  void Set_Interior_byList(const std::vector<InteriorRecord>& records, float offsetX, bool save, UI_Refresh_Func callback);
  // How many of that item stand in the hall (owned or being installed).
  int Get_InteriorCount(int itemCode) const;
  // Keeps the layout as it stands and writes it; the items given are appended once more.
  void Add_Own_Interior_By_List(std::vector<Item_Interior*> items);
  void Refresh_BuyList(Item_Interior* item);
  void Remove_Interior(Item_Interior* item);
  void Sell_Interior(Item_Interior* item);
  bool Is_Own(const Item_Interior* item) const;
  bool Is_Installing(const Item_Interior* item) const;
  void Change_Item(Item_Interior* item);
  void OnClick_Reset();
  void Reset_Interior() { Reset_Interior(0); }
  // Mode 0 empties both halls, 1 the first, 2 the second; the kept layout is untouched.
  void Reset_Interior(int mode);

  // ---- the mode ----
  void Set_InteriorMode(bool open);
  // Enters the mode under its screen (the interior shop's way in).
  void Open_Screen();
  bool Check_Inteirior_Confirm();

  // ---- designs ----
  void Change_InteriorDeco(InteriorType type, int itemCode);
  void Confirm_InteriorDeco(InteriorType type);
  void Cancle_InteriorDeco(InteriorType type);
  void Set_Deco_Transparent(bool on);
  void Coaster_Enable(bool on);

  // ---- the grid ----
  void Refresh(bool all);
  void Set_Interior(const Item_Interior* excluded);
  // The x of a world point measured from the first hall's centre while the strip shows it.
  float HallX(float worldX) const;
  std::array<int, 2> Get_Interior_Index(engine::Vector2 screen, const Item_Interior& item) const;
  std::array<int, 2> Get_Interior_Index(const Item_Interior& item) const;
  engine::Vector3 Get_CurrentTile_Position(engine::Vector2 screen, const Item_Interior& item) const;
  static engine::Vector3 Get_CurrentTile_Position(int column, int row);
  bool Is_Collision(const Item_Interior& item);
  bool Is_BottomTouch(const Item_Interior& item) const;
  static bool Is_CeilingTouch(const Item_Interior& item, float minimum);
  void Set_Parent(Item_Interior& item, int mode) const;
  // Rebuilds the grid with no item left out; creates it first at the size the halls owned ask for.
  void Create_Grid();
  const InteriorGrid& GRID() const { return m_grid; }
  // Redraws the placed items front to back by their depth.
  void Sort_Drawing();

  std::vector<Item_Interior*> m_list_Interior_Origin;
  std::vector<Item_Interior*> m_list_Interior_Own;
  std::vector<Item_Interior*> m_list_Interior_Installing;
  bool m_isInteriorMode = false;
  int m_iCurrentWall = 0;
  int m_iCurrentTable = 0;
  int m_iCurrentCoaster = 0;
  int m_iOriginWall = 0;
  int m_iOriginTable = 0;
  int m_iOriginCoaster = 0;
  std::vector<engine::Ref<Interior_WallParent>> m_wallParent;
  static constexpr int m_iBackCellSize = 216;
  engine::Ref<engine::GameObject> m_Hall_Inerior1;
  engine::Ref<engine::GameObject> m_interiorOrigin;
  int m_orderNumber = 1;
  Item_Interior* m_installing = nullptr;
  engine::Ref<engine::GameObject> m_InitButton;
  engine::Ref<engine::GameObject> m_middleLine;
  engine::Ref<engine::GameObject> gm;
  engine::Ref<Area_Hall> m_area_Hall;
  engine::Ref<InteriorModeUI> m_screen;
  engine::Vector3 m_vStartOriginPos{};
  engine::Vector3 m_vMousePos{};
  engine::Vector3 m_vOriginPos{};
  bool m_bMouseMoving = false;
  // The columns once the second hall is owned; never shrinks back.
  float m_fTileCountX = InteriorGrid::kColumnsOneHall;

 private:
  engine::Routine ModeSteps(bool open);
  void Interior_Cancle();
  void Pan();
  std::vector<InteriorGrid::Placed> Placed_Except(const Item_Interior* excluded) const;
  Item_Interior* Make_Item();
  void Destroy_Item(Item_Interior* item);
  void Apply_Designs();
  bool m_started = false;
  InteriorGrid m_grid;
};

// One saved record as a package or custom set hands it over.
struct InteriorRecord {
  int itemCode = 0;
  float x = 0.0f;
  float y = 0.0f;
  bool use = true;
};

}  // namespace game
