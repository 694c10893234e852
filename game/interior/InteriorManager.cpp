/*
 * Keeps the placed interior items, the wall, table and coaster designs, and the edit mode in which
 * both are changed. Items sit in three lists: Origin is the layout last kept, Own the standing
 * items that the owned count covers, and Installing those beyond it. Initialize builds Origin and
 * Own from the save; edits then change Own and Installing until Add_Own_Interior_By_List writes
 * the result or Interior_Cancle goes back to the save. The designs follow the same pattern, with a
 * current code that is tried out and an origin code that is kept. The grid holds no lasting state:
 * it is rebuilt from the active items before placements are tested.
 */
#include "game/interior/InteriorManager.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/InputManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/interior/InteriorMenu.h"
#include "game/interior/InteriorModeUI.h"
#include "game/interior/InteriorShopController.h"
#include "game/interior/Interior_WallParent.h"
#include "game/interior/Item_Interior.h"
#include "game/mainscreen/Navigation.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonIngame.h"

namespace game {

using Type = InteriorManager::InteriorType;
using Mode = Item_Interior::Mode;

namespace {

// Has no value until a layout is first kept; ModeSteps snaps the loaded items to tiles for as long
// as it is empty.
constexpr const char* kResetKey = "InteriorReset";
// Placed items draw behind the seats and customers, front to back by their depth.
constexpr int kFirstDrawOrder = -89;

bool Contains(const std::vector<Item_Interior*>& list, const Item_Interior* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

void Drop(std::vector<Item_Interior*>& list, const Item_Interior* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// An unknown code counts as none owned, which makes Create_Interior_forPackage refuse it (0
// standing >= 0 owned).
int OwnedCount(int code) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
  return info ? info->m_iItemCount : 0;
}

bool Owns_SecondHall() {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo("item_addhall");
  return info && info->m_iItemCount > 0;
}

UI_Main* Main() { return UIManager::instance()->UI_MAIN(); }

void Show_Navigation(bool shown) {
  if (Navigation* navi = AreaManager::instance()->m_navi.get()) navi->gameObject()->SetActive(shown);
}

}  // namespace

std::string InteriorManager::Name(Parent parent) {
  switch (parent) {
    case Parent::Hall_First: return "Hall_First";
    case Parent::Hall_Second: return "Hall_Second";
  }
  // Reached only by a value outside the two halls, which is written as its number.
  return std::to_string(static_cast<int>(parent));
}

// Not a strict inverse of Name: a string other than "Hall_Second", a number or an empty one
// included, gives the first hall.
InteriorManager::Parent InteriorManager::ParentOf(const std::string& name) {
  return name == "Hall_Second" ? Parent::Hall_Second : Parent::Hall_First;
}

bool InteriorManager::Has_SecondHall() { return Owns_SecondHall(); }

// ---- set-up ----

void InteriorManager::Awake() { engine::Log::Info("Interior Tile Manager Awake!"); }

// Binds the manager to a built hall scene. The layer has to be stored before the closing
// Initialize, which creates no items without it.
void InteriorManager::Attach(Area_Hall* hall, engine::GameObject* layer, std::vector<Interior_WallParent*> walls, InteriorModeUI* screen) {
  m_area_Hall = hall;
  m_Hall_Inerior1 = layer;
  m_wallParent.clear();
  for (Interior_WallParent* wall : walls) m_wallParent.emplace_back(wall);
  m_screen = screen;
  if (screen) {
    m_InitButton = screen->m_btnReset;
    m_middleLine = screen->m_middleLine;
    gm = screen->m_veil;
  }
  if (m_InitButton) {
    if (auto* button = m_InitButton->GetComponent<engine::Button>()) {
      // The listener holds a Ref and tests it, so a tap after the manager is gone does nothing.
      engine::Ref<InteriorManager> self(this);
      button->onClick.AddListener([self] { if (self) self->OnClick_Reset(); });
    }
  }
  if (m_middleLine) m_middleLine->SetActive(false);
  Initialize();
}

// The flag alone is not enough: ModeSteps sets it only after two waits, while the panel may
// already be open.
bool InteriorManager::Is_Editing() const {
  if (m_isInteriorMode) return true;
  return m_screen && m_screen->m_panel && m_screen->m_panel->activeInHierarchy();
}

void InteriorManager::Open_Screen() {
  if (m_screen) m_screen->Open();
  else if (!m_isInteriorMode) Set_InteriorMode(true);
}

void InteriorManager::Start() {
  // A manager reached before (or without) the hall's scene has nothing to set up.
  if (!m_Hall_Inerior1) return;
  // The grid comes before the hall check, so a manager with a layer but no hall still has one.
  Create_Grid();
  if (!m_area_Hall) return;
  ItemManager* items = ItemManager::instance();
  auto codeOf = [items](const char* name) {
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(std::string(name));
    return info ? info->m_iItemCode : 0;
  };
  // Defaults go in first. The saved codes then replace them one by one where positive: {12, 0, 7}
  // takes wall 12 and coaster 7 and leaves the default table.
  Change_InteriorDeco(Type::Wall, codeOf("wall_1"));
  Change_InteriorDeco(Type::Table, codeOf("thumbnail_table_1"));
  Change_InteriorDeco(Type::Coaster, codeOf("coaster_1"));
  // Read before the first Confirm_InteriorDeco, because that call saves all three origin codes
  // while the table and coaster ones are not yet confirmed.
  const std::vector<int> saved = SaveManager::instance()->Get_StaticInteiorInfo();
  if (saved.size() > 2) {
    if (saved[0] > 0) m_iCurrentWall = saved[0];
    if (saved[1] > 0) m_iCurrentTable = saved[1];
    if (saved[2] > 0) m_iCurrentCoaster = saved[2];
  }
  Confirm_InteriorDeco(Type::Wall);
  Confirm_InteriorDeco(Type::Table);
  Confirm_InteriorDeco(Type::Coaster);
  // The wallpaper cells, one template copied per cell.
  engine::GameObject* cell = engine::GameObject::Create("WallCell", gameObject());
  auto* renderer = cell->AddComponent<engine::SpriteRenderer>();
  renderer->showLabel = false;
  // Below kFirstDrawOrder (-89), so the wallpaper stays behind the placed items.
  renderer->sortingOrder = -99;
  cell->SetActive(false);
  for (size_t i = 0; i < m_wallParent.size(); ++i) {
    if (Interior_WallParent* wall = m_wallParent[i].get()) wall->Initialize(static_cast<int>(i), m_iCurrentWall, m_iBackCellSize, cell);
  }
  // The design calls above reached the walls before their Initialize, so the current codes are
  // sent once more.
  Apply_Designs();
  m_started = true;
}

void InteriorManager::Create_Grid() {
  // The width only grows here: once it is 73 columns, nothing in this function sets it back to one
  // hall.
  if (Owns_SecondHall()) m_fTileCountX = InteriorGrid::kColumnsTwoHalls;
  m_grid = InteriorGrid(static_cast<int>(m_fTileCountX));
}

// ---- the lists ----

Item_Interior* InteriorManager::Make_Item() {
  // Null without a layer; the creating methods check for it and pass the null on.
  if (!m_Hall_Inerior1) return nullptr;
  Item_Interior* item = Item_Interior::Layout(m_Hall_Inerior1.get());
  item->gameObject()->SetActive(true);
  // Outside the mode the items take no taps, so the seats and coasters behind them get theirs.
  if (item->m_collider) item->m_collider->setEnabled(m_isInteriorMode);
  return item;
}

// Clears m_installing so that it does not point at a destroyed item, but leaves the three lists
// alone: the caller has to take the item out of them.
void InteriorManager::Destroy_Item(Item_Interior* item) {
  if (!item) return;
  if (m_installing == item) m_installing = nullptr;
  engine::GameObject::Destroy(item->gameObject());
}

void InteriorManager::Initialize() {
  // A loaded item stands in both Origin and Own, so the lists are merged without duplicates and an
  // item is destroyed once.
  std::vector<Item_Interior*> all = m_list_Interior_Origin;
  for (Item_Interior* item : m_list_Interior_Own)
    if (!Contains(all, item)) all.push_back(item);
  for (Item_Interior* item : m_list_Interior_Installing)
    if (!Contains(all, item)) all.push_back(item);
  for (Item_Interior* item : all) Destroy_Item(item);
  m_list_Interior_Origin.clear();
  m_list_Interior_Own.clear();
  m_list_Interior_Installing.clear();
  m_installing = nullptr;
  // Without a hall there is nowhere to place anything (a manager reached before the scene is built).
  if (!m_Hall_Inerior1) return;
  // Asks for the second hall again instead of relying on m_fTileCountX, because Attach may run
  // this before Create_Grid has widened it.
  const int columns = Owns_SecondHall() ? InteriorGrid::kColumnsTwoHalls : static_cast<int>(m_fTileCountX);
  // The first x past the last column: 39 columns end at -7.2 + 39 * 0.32 = 5.28, and 73 columns at
  // 16.16.
  const float right = -InteriorGrid::kAdjustX + static_cast<float>(columns) * InteriorGrid::kTile;
  const std::vector<SaveInteriorInfo> records = SaveManager::instance()->Get_All_SaveInteriorInfo();
  for (size_t i = 0; i < records.size(); ++i) {
    const SaveInteriorInfo& record = records[i];
    // Used records are packed at the front, so the first unused one ends the layout. Sell_Interior
    // keeps them packed.
    if (!record.m_isUse) break;
    const float x = record.m_fPosX, y = record.m_fPosY;
    // A record outside the grid would be written out of range: it stays with the owned items instead.
    if (!std::isfinite(x) || !std::isfinite(y) || x < -InteriorGrid::kAdjustX || x >= right || y < -InteriorGrid::kAdjustY ||
        y > InteriorGrid::kAdjustY) {
      engine::Log::Warning("Interior: record " + std::to_string(i) + " of item " + std::to_string(record.m_iItemCode) +
                           " lies outside the hall grid; the item stays in the owned items");
      continue;
    }
    if (!ItemManager::instance()->Get_ItemInfo(record.m_iItemCode)) {
      engine::Log::Warning("Interior: record " + std::to_string(i) + " names no item (" + std::to_string(record.m_iItemCode) + ")");
      continue;
    }
    engine::GameObject* made = Create_Interior(record.m_iItemCode, {x, y, 0.0f}, true, record.m_isFixed);
    // The index is the slot in the save, not the count of items made: with record 1 skipped,
    // record 2 still gets index 2. Sell_Interior relies on this to remove the right record.
    if (Item_Interior* item = made ? made->GetComponent<Item_Interior>() : nullptr) item->m_iRecordIndex = static_cast<int>(i);
  }
  Sort_Drawing();
}

// Makes an item either from a save record (isSaving), which joins Origin and Own at once, or as a
// new one the player is still setting. A new one stays out of Origin, so cancelling the mode
// discards it.
engine::GameObject* InteriorManager::Create_Interior(int itemCode, engine::Vector3 position, bool isSaving, bool isLock) {
  engine::Recorder::Record("InteriorManager", "Create_Interior",
                           engine::Recorder::Join({std::to_string(itemCode), isSaving ? "saved" : "unsaved", isLock ? "locked" : "unlocked"}));
  Item_Interior* item = Make_Item();
  if (!item) return nullptr;
  m_orderNumber += 1;
  item->Set_OrderZ(m_orderNumber);
  if (isSaving) {
    item->Initialize(itemCode, position, Parent::Hall_First, Mode::EQUIP, isLock);
    m_list_Interior_Origin.push_back(item);
    m_list_Interior_Own.push_back(item);
  } else {
    item->Initialize(itemCode, position, Parent::Hall_First, Mode::SETTING, isLock);
    const engine::Vector3 at = item->transform()->localPosition();
    // A smaller z sorts further forward in Sort_Drawing, so the item being set is drawn over those
    // at 0.
    item->transform()->setLocalPosition({at.x, at.y, -0.1f});
    int standing = 0;
    for (const Item_Interior* own : m_list_Interior_Own)
      if (own->ITEM_CODE() == itemCode) ++standing;
    // Only Own is counted, before the new item joins it. With 2 owned and 1 standing the item goes
    // to Own (1 < 2); the next one finds 2 standing and goes to Installing.
    if (standing < OwnedCount(itemCode)) m_list_Interior_Own.push_back(item);
    else m_list_Interior_Installing.push_back(item);
    item->Change_Position_Except_Z(position);
  }
  Sort_Drawing();
  return item->gameObject();
}

// Places an item only while fewer stand than are owned; otherwise it returns null and changes
// nothing. The item enters Own in EQUIP mode but not Origin, so it is lost on cancel unless the
// layout is kept first.
engine::GameObject* InteriorManager::Create_Interior_forPackage(int itemCode, engine::Vector3 position) {
  if (Get_InteriorCount(itemCode) >= OwnedCount(itemCode)) return nullptr;
  Item_Interior* item = Make_Item();
  if (!item) return nullptr;
  m_orderNumber += 1;
  item->Set_OrderZ(m_orderNumber);
  item->Initialize(itemCode, position, Parent::Hall_First, Mode::EQUIP, false);
  m_list_Interior_Own.push_back(item);
  Sort_Drawing();
  return item->gameObject();
}

void InteriorManager::Set_Interior_byList(const std::vector<InteriorRecord>& records, float offsetX, bool /*save*/,
                                          UI_Refresh_Func callback) {
  for (const InteriorRecord& record : records) {
    // As in the save, the first unused record ends the list.
    if (!record.use) break;
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(record.itemCode);
    const std::string sub = info ? info->m_strSubCategory : std::string();
    // A design record changes the current design instead of placing an item. It is only tried out
    // here: Confirm_InteriorDeco has to follow for it to be kept.
    if (sub == "coaster") Change_InteriorDeco(Type::Coaster, record.itemCode);
    else if (sub == "table") Change_InteriorDeco(Type::Table, record.itemCode);
    else if (sub == "wall") Change_InteriorDeco(Type::Wall, record.itemCode);
    else Create_Interior_forPackage(record.itemCode, {record.x + offsetX, record.y, 0.0f});
  }
  if (callback) callback();
}

// Origin is left out: its standing items are in Own too and would count twice, and items removed
// during the mode remain in it.
int InteriorManager::Get_InteriorCount(int itemCode) const {
  int count = 0;
  for (const Item_Interior* item : m_list_Interior_Own)
    if (item->ITEM_CODE() == itemCode) ++count;
  for (const Item_Interior* item : m_list_Interior_Installing)
    if (item->ITEM_CODE() == itemCode) ++count;
  return count;
}

// Keeps the edited layout: Own and the passed items become Origin, Origin is saved, and the scene
// is rebuilt from that save. Items still in Installing are not kept. The list is taken by value
// because those items are dropped from it.
void InteriorManager::Add_Own_Interior_By_List(std::vector<Item_Interior*> items) {
  std::vector<Item_Interior*> leaving;
  leaving.swap(m_list_Interior_Installing);
  for (Item_Interior* item : leaving) Drop(items, item);
  for (auto it = m_list_Interior_Origin.begin(); it != m_list_Interior_Origin.end();) {
    // Items that Remove_Interior or Reset_Interior took out of Own are still here, only hidden;
    // now they go for good.
    if (!Contains(m_list_Interior_Own, *it)) {
      Destroy_Item(*it);
      it = m_list_Interior_Origin.erase(it);
    } else {
      ++it;
    }
  }
  for (Item_Interior* item : m_list_Interior_Own)
    if (!Contains(m_list_Interior_Origin, item)) m_list_Interior_Origin.push_back(item);
  for (Item_Interior* item : items) m_list_Interior_Origin.push_back(item);
  // Puts the highest ORDER_Z, the item created or picked last, in the first record.
  std::stable_sort(m_list_Interior_Origin.begin(), m_list_Interior_Origin.end(),
                   [](const Item_Interior* a, const Item_Interior* b) { return a->ORDER_Z() > b->ORDER_Z(); });
  SaveManager* save = SaveManager::instance();
  save->Save_InteriorInfo_All(m_list_Interior_Origin);
  for (Item_Interior* item : leaving) Destroy_Item(item);
  // From here on the key is no longer empty, so opening the mode stops snapping the kept layout to
  // plain tile positions.
  if (save->Get_GeneralInfo(kResetKey).empty()) save->Save_GeneralInfo(kResetKey, "False");
  engine::Log::Info("Interior: layout kept (" + std::to_string(m_list_Interior_Origin.size()) + " items)");
  // Replaces the item objects with new ones made from the records just saved, which also renews
  // their record indices. Item pointers held from before this call must not be used afterwards.
  Initialize();
}

// Moves an item from Installing to Own. An item that is not in Installing is ignored, so a
// repeated call cannot add it to Own twice.
void InteriorManager::Refresh_BuyList(Item_Interior* item) {
  if (!Contains(m_list_Interior_Installing, item)) return;
  Drop(m_list_Interior_Installing, item);
  m_list_Interior_Own.push_back(item);
}

// Takes an item out of the edited layout without touching the save. It has to leave both lists and
// not just be hidden, because Check_Inteirior_Confirm activates whatever they hold. An item of the
// kept layout stays in Origin, so cancelling can still bring it back.
void InteriorManager::Remove_Interior(Item_Interior* item) {
  if (!item) return;
  Drop(m_list_Interior_Own, item);
  Drop(m_list_Interior_Installing, item);
  item->gameObject()->SetActive(false);
}

void InteriorManager::Sell_Interior(Item_Interior* item) {
  if (!item) return;
  // The save keeps the layout last kept, less the sold item: moves not yet kept are not written.
  const int sold = item->m_iRecordIndex;
  // A negative index means the item has no record, so the save stays as it is.
  if (sold >= 0) {
    SaveManager* save = SaveManager::instance();
    std::vector<SaveInteriorInfo> records = save->Get_All_SaveInteriorInfo();
    if (static_cast<size_t>(sold) < records.size()) {
      // Selling slot 1 of {A, B, C} gives {A, C, free}: the records stay packed, their number does
      // not change, and the indices are written again as 0, 1, 2.
      records.erase(records.begin() + sold);
      SaveInteriorInfo freed;  // the last slot falls out of use
      records.push_back(freed);
      for (size_t i = 0; i < records.size(); ++i) records[i].m_iInteriorIndex = static_cast<int>(i);
      save->Save_InteriorInfo_All(records);
    }
    // Later items follow their records down a slot: C above goes from index 2 to 1. Without this,
    // the next sale would erase the wrong record.
    for (Item_Interior* kept : m_list_Interior_Origin)
      if (kept->m_iRecordIndex > sold) --kept->m_iRecordIndex;
  }
  Drop(m_list_Interior_Origin, item);
  Drop(m_list_Interior_Own, item);
  Drop(m_list_Interior_Installing, item);
  Destroy_Item(item);
  engine::Log::Info("Interior: sold item " + std::to_string(item->ITEM_CODE()));
}

bool InteriorManager::Is_Own(const Item_Interior* item) const { return Contains(m_list_Interior_Own, item); }
bool InteriorManager::Is_Installing(const Item_Interior* item) const { return Contains(m_list_Interior_Installing, item); }

void InteriorManager::Change_Item(Item_Interior* item) {
  // Choosing the item already chosen does not raise its order again.
  if (!item || item == m_installing) return;
  m_installing = item;
  m_orderNumber += 1;
  item->Set_OrderZ(m_orderNumber);
}

void InteriorManager::OnClick_Reset() {
  engine::Ref<InteriorManager> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup109", nullptr, [self] { if (self) self->Reset_Interior(); },
                                                 ResourceManager::ATLAS::Icon, "", 0, std::string());
}

// Mode 1 clears the first hall, mode 2 the second, and other values clear both. Items are hidden
// and leave the edited lists, while Origin and the save keep them until the layout is kept.
void InteriorManager::Reset_Interior(int mode) {
  for (std::vector<Item_Interior*>* list : {&m_list_Interior_Installing, &m_list_Interior_Own}) {
    for (auto it = list->begin(); it != list->end();) {
      Item_Interior* item = *it;
      // The mode also decides which hall an item across the border belongs to: the first in mode
      // 1, where only items wholly inside count as second, and the second in mode 2. Either way it
      // is removed.
      Set_Parent(*item, mode);
      const bool second = item->PARENT() == Parent::Hall_Second;
      const bool remove = mode == 2 ? second : mode == 1 ? !second : true;
      if (remove) {
        item->gameObject()->SetActive(false);
        it = list->erase(it);
      } else {
        ++it;
      }
    }
  }
  // The standing counts have changed, so the package shop is refreshed.
  if (InteriorShopController* shops = InteriorShopController::Current()) shops->Refresh_PackageShop();
}

// ---- the mode ----

void InteriorManager::Set_InteriorMode(bool open) {
  // Opening builds the grid anew, so a second hall bought since the last time widens it.
  // m_isInteriorMode does not change here but in the routine's step 2.
  if (open) {
    Create_Grid();
    Check_Inteirior_Confirm();
  }
  StartCoroutine(ModeSteps(open), "InteriorMode");
}

// Runs the switch in steps with short waits between them, under the veil m_veil supplies when
// there is one. The order matters: the hall is centred before positions are measured, and the flag
// is set before items are made again.
engine::Routine InteriorManager::ModeSteps(bool open) {
  AreaManager* areas = AreaManager::instance();
  // Step 0: the hall steps aside.
  if (gm) gm->SetActive(true);
  if (m_middleLine) m_middleLine->SetActive(open);
  if (m_area_Hall) m_area_Hall->Set_InteriorMode(open);
  co_await engine::WaitSeconds(0.1f);
  // Step 1: the first hall comes to the middle of the view.
  if (open && !m_isInteriorMode) {
    if (Area* hall = areas->Get_Area(AreaManager::Area_Flag::Hall_First)) {
      const engine::Vector3 local = hall->transform()->localPosition();
      const engine::Vector3 at = areas->transform()->position();
      // Cancels the hall's own offset: a hall at local x 10.8 puts the parent at -10.8 and so the
      // hall at 0.
      areas->transform()->setPosition({-local.x, at.y, at.z});
    }
    // The reference for HallX and for the limits in Pan. It is taken only on entering, so opening
    // again while the mode is on does not record a panned position.
    m_vStartOriginPos = areas->transform()->position();
  }
  co_await engine::WaitSeconds(0.1f);
  // Step 2: the mode is on.
  m_isInteriorMode = open;
  for (std::vector<Item_Interior*>* list : {&m_list_Interior_Own, &m_list_Interior_Installing})
    for (Item_Interior* item : *list)
      if (item->m_collider) item->m_collider->setEnabled(open);
  areas->MOVEABLE(!open);
  if (UI_Main* main = Main()) main->Set_StoryMode_UI(false);
  Show_Navigation(false);
  SaveManager* save = SaveManager::instance();
  if (open && save->CanDisplay_HowTo(SaveManager::AREA::INTERIOR)) {
    PopupManager::instance()->Display_HowTo_first("Howto_Interior");
    save->Save_DisplayHowTo(SaveManager::AREA::INTERIOR);
  }
  engine::Log::Info(std::string("Interior: edit mode ") + (open ? "on" : "off"));
  co_await engine::WaitSeconds(0.1f);
  // Step 3: the kept layout, snapped to the grid the first time; or everything unkept discarded.
  if (open) {
    // Starts from the save, so item objects made before the mode opened are replaced.
    Initialize();
    if (save->Get_GeneralInfo(kResetKey).empty()) {
      for (Item_Interior* item : m_list_Interior_Own) {
        const auto [column, row] = Get_Interior_Index(*item);
        const std::array<float, 2> at = InteriorGrid::TilePosition(column, row);
        const bool ceiling = item->TYPE() == Type::Celling;
        // Ceiling items take only their column from the grid: their height is fixed at 9.6, and z
        // -0.004 puts them just in front of items at 0.
        item->transform()->setLocalPosition({at[0], ceiling ? InteriorGrid::kCeiling : at[1], ceiling ? -0.004f : 0.0f});
      }
      Sort_Drawing();
    }
    Check_Inteirior_Confirm();
  } else {
    // Closing discards whatever has not been kept, so Add_Own_Interior_By_List has to run before
    // the mode is switched off.
    Interior_Cancle();
    areas->Change_Area(areas->GetCurrentAreaIndex());
  }
  co_await engine::WaitSeconds(0.1f);
  // Step 4: tables and coasters fade while decorating.
  Set_Deco_Transparent(open);
  Coaster_Enable(!open);
  if (gm) gm->SetActive(false);
  co_await engine::WaitFrames(1);
}

// Returns to the saved layout and brings the main UI back. Installing and the Own items that are
// not in Origin are destroyed here; the rest is left to Initialize.
void InteriorManager::Interior_Cancle() {
  for (Item_Interior* item : m_list_Interior_Installing) Destroy_Item(item);
  m_list_Interior_Installing.clear();
  for (Item_Interior* item : m_list_Interior_Own)
    if (!Contains(m_list_Interior_Origin, item)) Destroy_Item(item);
  // Emptied before Initialize, which would otherwise destroy the same items a second time.
  m_list_Interior_Own.clear();
  Initialize();
  if (UI_Main* main = Main()) {
    main->Set_StoryMode_UI(true);
    main->Set_MainUI(true, true);
  }
  Show_Navigation(true);
}

// Tests the items in layers, so that what stands on furniture is judged with the furniture in
// place: furniture first, then decorations with DECO_GREEN, then the others. Hiding an item takes
// its surface off the grid, as Placed_Except skips inactive items. Returns true only if nothing
// fails in its final test.
bool InteriorManager::Check_Inteirior_Confirm() {
  std::vector<Item_Interior*> failed, green, rest;
  std::vector<Item_Interior*> all = m_list_Interior_Installing;
  all.insert(all.end(), m_list_Interior_Own.begin(), m_list_Interior_Own.end());
  for (Item_Interior* item : all) {
    const bool ok = item->Get_Installable(true);
    const Type type = item->TYPE();
    if (type == Type::Furniture || type == Type::WallFurniture) {
      // A piece that fails here gets a second test below, once the decorations are hidden; one
      // that passes is not tested again.
      if (!ok) failed.push_back(item);
      continue;
    }
    (item->DECO_GREEN() ? green : rest).push_back(item);
    item->gameObject()->SetActive(false);
  }
  Set_Interior(nullptr);
  bool result = true;
  // Get_Installable stands before the && so that it still runs for the remaining items after one
  // has failed.
  for (Item_Interior* item : failed) result = item->Get_Installable(true) && result;
  // These are shown together before any of them is tested, so they count as surfaces for one
  // another.
  for (Item_Interior* item : green) item->gameObject()->SetActive(true);
  Set_Interior(nullptr);
  for (Item_Interior* item : green) result = item->Get_Installable(true) && result;
  for (Item_Interior* item : rest) item->gameObject()->SetActive(true);
  Set_Interior(nullptr);
  for (Item_Interior* item : rest) result = item->Get_Installable(true) && result;
  // Nothing stays hidden by the test. Items removed by the player are in neither list and are not
  // brought back.
  for (Item_Interior* item : all) item->gameObject()->SetActive(true);
  return result;
}

// ---- taps and the strip during the mode ----

void InteriorManager::Update() {
  if (!m_isInteriorMode) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    engine::GameObject* under = InputManager::instance()->RayCast();
    // A press on the item menu or an in-game button must not confirm the item it acts on, so it is
    // left to that control.
    const bool control = under && (under->GetComponentInParent<InteriorMenu>(true) || under->GetComponent<ButtonIngame>());
    if (!control) {
      Item_Interior* pressed = under ? under->GetComponent<Item_Interior>() : nullptr;
      // A copy, because confirming an item may move it between the lists or remove it, which would
      // break a loop over the lists themselves.
      std::vector<Item_Interior*> all = m_list_Interior_Own;
      all.insert(all.end(), m_list_Interior_Installing.begin(), m_list_Interior_Installing.end());
      for (Item_Interior* item : all)
        if (item != pressed && item->MODE() != Mode::EQUIP) item->OnConfirmClick();
      // Panning starts only from empty background, neither on an item nor over the UI.
      m_bMouseMoving = !pressed && !engine::EventSystem::IsPointerOverGameObject();
      if (m_bMouseMoving) {
        const engine::Vector2 p = engine::Input::mousePosition();
        if (engine::Camera* camera = engine::Camera::main()) m_vMousePos = camera->ScreenToWorldPoint({p.x, p.y, 0.0f});
        m_vOriginPos = AreaManager::instance()->transform()->position();
      }
    }
    return;
  }
  Pan();
}

// Drags the view sideways. The position is worked out from where the press began, not from the
// last frame, so the limits cause no drift.
void InteriorManager::Pan() {
  if (!m_bMouseMoving) return;
  AreaManager* areas = AreaManager::instance();
  if (engine::Input::GetMouseButtonUp(0)) {
    m_bMouseMoving = false;
    // A drag let go over the UI is undone.
    if (engine::EventSystem::IsPointerOverGameObject()) areas->transform()->setPosition(m_vOriginPos);
    return;
  }
  // Only with the second hall is there anywhere to pan to.
  if (!engine::Input::GetMouseButton(0) || !m_area_Hall || !m_area_Hall->HALL_SECOND_USE()) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector2 p = engine::Input::mousePosition();
  const engine::Vector3 now = camera->ScreenToWorldPoint({p.x, p.y, 0.0f});
  const float x = m_vOriginPos.x + (now.x - m_vMousePos.x);
  // The start position is the right-hand limit and 10.8 to its left the other. From a start of 0,
  // a drag of -15 stops at -10.8 and one of +2 stays at 0.
  const float clamped = std::clamp(x, m_vStartOriginPos.x - 10.8f, m_vStartOriginPos.x);
  const bool right = x > m_vStartOriginPos.x;
  areas->transform()->setPosition({clamped, right ? m_vStartOriginPos.y : m_vOriginPos.y, right ? m_vStartOriginPos.z : m_vOriginPos.z});
}

// ---- designs ----

void InteriorManager::Change_InteriorDeco(InteriorType type, int itemCode) {
  // Sends a code to the walls and records it as current, without saving. The code is recorded even
  // when there are no walls yet, and types other than these three change nothing.
  for (auto& ref : m_wallParent) {
    Interior_WallParent* wall = ref.get();
    if (!wall) continue;
    if (type == Type::Wall) wall->Change_Wall(itemCode);
    else if (type == Type::Table) wall->Change_Table(itemCode);
    else if (type == Type::Coaster) wall->Change_Coaster(itemCode);
  }
  if (type == Type::Wall) m_iCurrentWall = itemCode;
  else if (type == Type::Table) m_iCurrentTable = itemCode;
  else if (type == Type::Coaster) m_iCurrentCoaster = itemCode;
}

// Makes the current code the one Cancle_InteriorDeco returns to.
void InteriorManager::Confirm_InteriorDeco(InteriorType type) {
  if (type == Type::Wall) {
    m_iOriginWall = m_iCurrentWall;
    Change_InteriorDeco(type, m_iOriginWall);
  } else if (type == Type::Table) {
    m_iOriginTable = m_iCurrentTable;
    Change_InteriorDeco(type, m_iOriginTable);
  } else if (type == Type::Coaster) {
    m_iOriginCoaster = m_iCurrentCoaster;
    Change_InteriorDeco(type, m_iOriginCoaster);
  }
  // The save takes the three codes together, so the two designs not confirmed here are written
  // with their last kept codes, not the ones being tried out.
  SaveManager::instance()->Save_StaticInteior(m_iOriginWall, m_iOriginTable, m_iOriginCoaster);
}

// Sends the kept code through Change_InteriorDeco, which resets the current code as well as the
// look.
void InteriorManager::Cancle_InteriorDeco(InteriorType type) {
  if (type == Type::Wall) Change_InteriorDeco(type, m_iOriginWall);
  else if (type == Type::Table) Change_InteriorDeco(type, m_iOriginTable);
  else if (type == Type::Coaster) Change_InteriorDeco(type, m_iOriginCoaster);
}

void InteriorManager::Apply_Designs() {
  Change_InteriorDeco(Type::Wall, m_iCurrentWall);
  Change_InteriorDeco(Type::Table, m_iCurrentTable);
  Change_InteriorDeco(Type::Coaster, m_iCurrentCoaster);
}

void InteriorManager::Set_Deco_Transparent(bool on) {
  for (auto& wall : m_wallParent)
    if (wall) wall->Set_Interior_Mode(on);
}

void InteriorManager::Coaster_Enable(bool on) {
  for (auto& wall : m_wallParent)
    if (wall) wall->Coaster_Enable(on);
}

// ---- the grid ----

float InteriorManager::HallX(float worldX) const {
  // Takes out the panning, so a tile keeps its column wherever the view is. With a start of 0 and
  // the areas panned to -3, world x 0 becomes 3, which is 3 units right of the first hall's
  // centre.
  return worldX - AreaManager::instance()->transform()->position().x + m_vStartOriginPos.x;
}

std::array<int, 2> InteriorManager::Get_Interior_Index(engine::Vector2 screen, const Item_Interior& item) const {
  engine::Camera* camera = engine::Camera::main();
  // Without a camera the result is {0, 0}, which is also a real tile: callers cannot tell it
  // apart.
  if (!camera) return {0, 0};
  const engine::Vector3 p = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  return InteriorGrid::Index(HallX(p.x), p.y, item.m_iTileSizeX, item.m_iTileSizeY);
}

std::array<int, 2> InteriorManager::Get_Interior_Index(const Item_Interior& item) const {
  const engine::Vector3 p = item.transform()->position();
  return InteriorGrid::Index(HallX(p.x), p.y, item.m_iTileSizeX, item.m_iTileSizeY);
}

// The position an item of this size takes under the pointer, with the half-tile correction that
// the overload below leaves out.
engine::Vector3 InteriorManager::Get_CurrentTile_Position(engine::Vector2 screen, const Item_Interior& item) const {
  const auto [column, row] = Get_Interior_Index(screen, item);
  const std::array<float, 2> at = InteriorGrid::SnapPosition(column, row, item.m_iTileSizeX, item.m_iTileSizeY);
  return {at[0], at[1], 0.0f};
}

engine::Vector3 InteriorManager::Get_CurrentTile_Position(int column, int row) {
  const std::array<float, 2> at = InteriorGrid::TilePosition(column, row);
  return {at[0], at[1], 0.0f};
}

// Collects the active items of both edited lists with their tiles worked out afresh from their
// positions. The entries point at the items' own masks, so they have to be used before an item is
// destroyed.
std::vector<InteriorGrid::Placed> InteriorManager::Placed_Except(const Item_Interior* excluded) const {
  std::vector<InteriorGrid::Placed> placed;
  for (const std::vector<Item_Interior*>* list : {&m_list_Interior_Installing, &m_list_Interior_Own}) {
    for (const Item_Interior* item : *list) {
      if (!item || item == excluded || !item->gameObject()->activeSelf()) continue;
      const auto [column, row] = Get_Interior_Index(*item);
      placed.push_back({&item->MASK(), column, row});
    }
  }
  return placed;
}

// Rebuilds the grid from nothing; null leaves no item out.
void InteriorManager::Set_Interior(const Item_Interior* excluded) { m_grid.Rebuild(Placed_Except(excluded)); }

void InteriorManager::Refresh(bool /*all*/) { Set_Interior(nullptr); }

// Rebuilds the grid without the item first, so its own surface does not count against it. The grid
// stays that way until the next Set_Interior, and Is_BottomTouch reads it in that state.
bool InteriorManager::Is_Collision(const Item_Interior& item) {
  Set_Interior(&item);
  const auto [column, row] = Get_Interior_Index(item);
  return m_grid.Is_Collision({&item.MASK(), column, row}, item.TYPE() == Type::Celling);
}

// Does not rebuild: the answer holds for the grid as the last Set_Interior or Is_Collision left
// it, so one of them has to run after items have moved.
bool InteriorManager::Is_BottomTouch(const Item_Interior& item) const {
  const auto [column, row] = Get_Interior_Index(item);
  return m_grid.Is_BottomTouch({&item.MASK(), column, row});
}

bool InteriorManager::Is_CeilingTouch(const Item_Interior& item, float minimum) {
  return InteriorGrid::Is_CeilingTouch(item.PictureTop(), minimum);
}

void InteriorManager::Set_Parent(Item_Interior& item, int mode) const {
  const auto [column, row] = Get_Interior_Index(item);
  (void)row;
  // Only the column decides the hall. What mode does to an item across the border is explained at
  // Reset_Interior.
  item.PARENT(InteriorGrid::InSecondHall(column, item.m_iTileSizeX, mode) ? Parent::Hall_Second : Parent::Hall_First);
}

// Gives the items new sorting orders from their depth. It has to run again after items are added
// or their z changes, as the orders are not updated by themselves.
void InteriorManager::Sort_Drawing() {
  std::vector<Item_Interior*> all = m_list_Interior_Origin;
  for (const std::vector<Item_Interior*>* list : {&m_list_Interior_Own, &m_list_Interior_Installing})
    for (Item_Interior* item : *list)
      if (!Contains(all, item)) all.push_back(item);
  // A larger z stands further back; the one set last in front among equals.
  std::stable_sort(all.begin(), all.end(), [](const Item_Interior* a, const Item_Interior* b) {
    return a->transform()->localPosition().z > b->transform()->localPosition().z;
  });
  int order = kFirstDrawOrder;
  for (Item_Interior* item : all) {
    // An item takes two orders, with m_InteriorSha below its picture or skeleton: -89 and -88 for
    // the rearmost, -87 and -86 for the next.
    if (item->m_InteriorSha) item->m_InteriorSha->sortingOrder = order;
    if (item->m_Interior) item->m_Interior->sortingOrder = order + 1;
    if (item->m_spine) item->m_spine->sortingOrder = order + 1;
    order += 2;
  }
}

}  // namespace game
