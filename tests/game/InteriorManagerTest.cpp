/*
 * Drives the interior manager over a bare hall layer holding five default items, then checks the
 * wall sections separately. Most tests look up a placed item by code, move it or change how many
 * are owned, and read the outcome from the item, the manager's own list or the saved records. Two
 * layouts are in play: the live one, which moves change at once, and the kept one, which changes
 * on keeping or selling and is what Initialize rebuilds the halls from. Positions are in world
 * units with 0.32 to a tile.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/InteriorMenu.h"
#include "game/interior/Interior_WallParent.h"
#include "game/interior/Item_Interior.h"
#include "game/interior/LockSwitchIngame.h"
#include "tests/game/InteriorHallFixture.h"

namespace {

using game::InteriorManager;
using game::Item_Interior;
using Type = InteriorManager::InteriorType;

// The interior manager over the bare hall layer.
class InteriorManagerTest : public interior_test::InteriorHallFixture {
 protected:
  InteriorManagerTest() : InteriorHallFixture("interior") {}
  // Returns the first own item with this code, or nullptr, so with two copies the later one is not
  // reachable here. Tests call it again after Initialize instead of holding on to an earlier
  // pointer, because the list is rebuilt.
  Item_Interior* Placed(int code) {
    for (Item_Interior* item : manager_->m_list_Interior_Own)
      if (item->ITEM_CODE() == code) return item;
    return nullptr;
  }
  // Overwrites the owned count rather than adding to it. The lookup goes by name and its result is
  // used unchecked, so the name has to exist in the item table.
  void Own(const char* name, int count) { game::ItemManager::instance()->Get_ItemInfo(std::string(name))->m_iItemCount = count; }
};

TEST_F(InteriorManagerTest, TheDefaultHallStandsWhereItMayAndEachTypeKeepsItsDepth) {
  ASSERT_EQ(manager_->m_list_Interior_Own.size(), 5u);
  EXPECT_EQ(manager_->m_list_Interior_Origin.size(), 5u);
  EXPECT_TRUE(manager_->Check_Inteirior_Confirm());
  Item_Interior* chair = Placed(20201);
  ASSERT_NE(chair, nullptr);
  EXPECT_EQ(chair->TYPE(), Type::Furniture);
  EXPECT_EQ(chair->m_iTileSizeX, 5);
  EXPECT_EQ(chair->m_iTileSizeY, 13);
  EXPECT_TRUE(chair->m_isTexExist);
  EXPECT_EQ(Placed(26001)->TYPE(), Type::Celling);
  EXPECT_EQ(Placed(21003)->TYPE(), Type::WallFurniture);
  // Ceiling in front of furniture: a smaller z.
  EXPECT_LT(Placed(26001)->transform()->localPosition().z, chair->transform()->localPosition().z);
  // Sorting order has to agree with z: the nearer item also has the higher order.
  EXPECT_GT(Placed(26001)->Get_Sprite()->sortingOrder, chair->Get_Sprite()->sortingOrder);
}

TEST_F(InteriorManagerTest, PlacementFollowsTheTypeAndTheLayoutCheckTintsWhatMayNotStay) {
  Item_Interior* chair = Placed(20201);
  // Lifted off the floor the chair may not stay, and the whole layout fails.
  chair->Change_LocalPosition({2.32f, 0.32f, 0.0f}, true);
  // At y 0.32 the chair's centre is in row (0.32 + 9.6) / 0.32 = 31. Being 13 tiles high, its
  // lowest row is 31 - 6 = 25, six above the floor line at row 19.
  EXPECT_FALSE(chair->Get_Installable());
  EXPECT_FALSE(manager_->Check_Inteirior_Confirm());
  // The tint is read after the layout check, since that check is what applies it; the next passing
  // check has to put full opacity back.
  EXPECT_FLOAT_EQ(chair->Get_Sprite()->color.a, 0.7f);
  chair->Change_LocalPosition({2.32f, -1.6f, 0.0f}, true);
  EXPECT_TRUE(manager_->Check_Inteirior_Confirm());
  EXPECT_FLOAT_EQ(chair->Get_Sprite()->color.a, 1.0f);
  // A doll on the shelf's top stands; beside the shelf it falls.
  Own("deco_kitty", 1);
  engine::GameObject* made = manager_->Create_Interior(23201, {}, false, false);
  Item_Interior* kitty = made->GetComponent<Item_Interior>();
  EXPECT_TRUE(manager_->Is_Own(kitty));
  EXPECT_EQ(kitty->MODE(), Item_Interior::Mode::SETTING);
  Item_Interior* shelf = Placed(21003);
  const engine::Vector3 at = shelf->transform()->localPosition();
  // 0.96 is three tiles up from the shelf's centre. The later 3.2 to the right is ten tiles, which
  // takes the kitty clear of the shelf at the same height.
  kitty->Change_LocalPosition({at.x, at.y + 0.96f, 0.0f}, true);
  EXPECT_TRUE(kitty->Get_Installable());
  kitty->Change_LocalPosition({at.x + 3.2f, at.y + 0.96f, 0.0f}, true);
  EXPECT_FALSE(kitty->Get_Installable());
  // A second copy beyond the one owned waits to be bought.
  Item_Interior* second = manager_->Create_Interior(23201, {}, false, false)->GetComponent<Item_Interior>();
  // One copy is owned and already placed, so this one lands in the installing state, yet the count
  // for the code includes both.
  EXPECT_TRUE(manager_->Is_Installing(second));
  EXPECT_EQ(manager_->Get_InteriorCount(23201), 2);
}

TEST_F(InteriorManagerTest, AnItemWithASkeletonIsDrawnByItPlayingIdleAndHitByItsMask) {
  Own("deco_cat_nap", 1);
  Item_Interior* cat = manager_->Create_Interior(23205, {}, false, false)->GetComponent<Item_Interior>();
  ASSERT_TRUE(cat->Skeletal());
  ASSERT_TRUE(cat->m_spine->valid());
  EXPECT_FALSE(cat->Get_Sprite()->enabled()) << "the skeleton stands in for the picture";
  const engine::TrackEntry* idle = cat->m_spine->state()->GetCurrent(0);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->animationName(), "idle");
  EXPECT_TRUE(idle->loop);
  // The skeleton's size, and the mask picture's 5 x 3 tiles as the hit box.
  EXPECT_FLOAT_EQ(cat->INTERIOR_IMAGE_SIZE().x, 160.0f);
  EXPECT_FLOAT_EQ(cat->INTERIOR_IMAGE_SIZE().y, 96.0f);
  EXPECT_EQ(cat->m_iTileSizeX, 5);
  EXPECT_EQ(cat->m_iTileSizeY, 3);
  // The collider is the tile size in world units: 5 x 0.32 = 1.6 wide and 3 x 0.32 = 0.96 high.
  EXPECT_NEAR(cat->m_collider->size.x, 1.6f, 1e-4f);
  EXPECT_NEAR(cat->m_collider->size.y, 0.96f, 1e-4f);
  // Tinted as any item: the skeleton takes the colour.
  cat->COLOR(game::Constant::g_colCantMove);
  EXPECT_FLOAT_EQ(cat->m_spine->skeleton()->color.a, 0.5f);
}

TEST_F(InteriorManagerTest, KeepingWritesTheLayoutAndAReloadRestoresIt) {
  Item_Interior* chair = Placed(20201);
  chair->Change_LocalPosition({-2.16f, -1.6f, 0.0f}, true);
  manager_->Remove_Interior(Placed(21004));
  // Nothing is passed in to add, yet the call still keeps the current layout: the moved chair and
  // the removal of 21004.
  manager_->Add_Own_Interior_By_List({});
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("InteriorReset"), "False");
  ASSERT_EQ(manager_->m_list_Interior_Own.size(), 4u);
  EXPECT_EQ(Placed(21004), nullptr);
  EXPECT_NEAR(Placed(20201)->POSITION().x, -2.16f, 1e-4f);
  // An unkept move is gone after a reload, as after leaving the mode.
  Placed(20201)->Change_LocalPosition({0.0f, -1.6f, 0.0f}, true);
  // Initialize throws away the live move to x 0 and puts the chair back at the kept -2.16.
  manager_->Initialize();
  EXPECT_NEAR(Placed(20201)->POSITION().x, -2.16f, 1e-4f);
}

TEST_F(InteriorManagerTest, SellingRewritesTheKeptLayoutLessTheSoldItemOnly) {
  // A move not kept, then a sale of another item.
  Placed(20201)->Change_LocalPosition({-2.16f, 0.32f, 0.0f}, true);
  // The sale must start from the kept records. Writing out the live items instead would also keep
  // the chair's unkept move.
  manager_->Sell_Interior(Placed(21004));
  std::vector<game::SaveInteriorInfo> records = game::SaveManager::instance()->Get_All_SaveInteriorInfo();
  int used = 0;
  // Use flags are counted rather than records, so entries not in use do not affect the result.
  for (const auto& r : records) used += r.m_isUse ? 1 : 0;
  EXPECT_EQ(used, 4);
  for (const auto& r : records) {
    EXPECT_NE(r.m_iItemCode, 21004);
    if (r.m_iItemCode == 20201) {
      EXPECT_NEAR(r.m_fPosX, 0.08f, 1e-4f);  // the kept place, not the live one
    }
  }
  // A second sale still finds its own record.
  manager_->Sell_Interior(Placed(21003));
  manager_->Initialize();
  EXPECT_EQ(manager_->m_list_Interior_Own.size(), 3u);
  EXPECT_EQ(Placed(21003), nullptr);
  EXPECT_NE(Placed(26001), nullptr);
}

TEST_F(InteriorManagerTest, ARecordOutsideTheGridIsRefusedAndTheRestStands) {
  std::vector<game::SaveInteriorInfo> records = game::SaveManager::instance()->Get_All_SaveInteriorInfo();
  // x 50 is column (50 + 6.96) / 0.32 = 178, far past the 39 columns of one hall; the y of 30
  // below is likewise far above the top row.
  records[1].m_fPosX = 50.0f;
  records[2].m_fPosY = 30.0f;
  // Indices are renumbered to match the vector's order before everything is saved.
  for (size_t i = 0; i < records.size(); ++i) records[i].m_iInteriorIndex = static_cast<int>(i);
  game::SaveManager::instance()->Save_InteriorInfo_All(records);
  manager_->Initialize();
  EXPECT_EQ(manager_->m_list_Interior_Own.size(), 3u);
  EXPECT_TRUE(engine::Log::Contains("lies outside the hall grid"));
}

TEST_F(InteriorManagerTest, TheLockHoldsAnItemAndToggledTwiceFreesItAtItsTypesDepth) {
  Item_Interior* chair = Placed(20201);
  game::LockSwitchIngame* lock = chair->m_interiorMenu->m_ingameSwitch.get();
  ASSERT_NE(lock, nullptr);
  lock->Switch();
  EXPECT_TRUE(chair->LOCK());
  chair->Change_LocalPosition({-2.16f, -1.6f, 0.0f}, false);
  // The move to -2.16 was ignored, so x is still the default 0.08.
  EXPECT_NEAR(chair->POSITION().x, 0.08f, 1e-4f);
  lock->Switch();
  EXPECT_FALSE(chair->LOCK());
  // Unlocking must restore the furniture depth, or the chair would be layered wrongly against
  // other types.
  EXPECT_FLOAT_EQ(chair->POSITION().z, -0.02f);
}

TEST_F(InteriorManagerTest, TheMenuOpensDownwardInTheUpperHalf) {
  Item_Interior* window = Placed(21004);
  game::InteriorMenu* menu = window->m_interiorMenu.get();
  menu->gameObject()->SetActive(true);
  // Update is called directly, so no frame has to run. It picks the direction from the item's
  // current position, which is why moving the window needs another call before the scale changes.
  menu->Update();
  EXPECT_FLOAT_EQ(menu->transform()->localScale().y, -1.0f);
  EXPECT_FLOAT_EQ(menu->m_btnConfirm->transform()->localScale().y, -1.0f);
  window->Change_LocalPosition({0.08f, -1.0f, 0.0f}, true);
  menu->Update();
  EXPECT_FLOAT_EQ(menu->transform()->localScale().y, 1.0f);
}

TEST_F(InteriorManagerTest, ResetEmptiesTheHallsUntilTheKeptLayoutIsReloaded) {
  manager_->Reset_Interior();
  EXPECT_TRUE(manager_->m_list_Interior_Own.empty());
  // The reset cleared the live items but left the kept layout alone, so all five return.
  manager_->Initialize();
  EXPECT_EQ(manager_->m_list_Interior_Own.size(), 5u);
}

TEST_F(InteriorManagerTest, TheSecondHallWidensTheGridAndResetsHallByHall) {
  EXPECT_EQ(manager_->GRID().Columns(), 39);
  Own("item_addhall", 1);
  // The column count is settled when the grid is made. The fixture made it with one hall, so it
  // has to be made again once the second hall is owned.
  manager_->Create_Grid();
  EXPECT_EQ(manager_->GRID().Columns(), 73);
  // The kitty set down in the second hall: clearing the second hall takes it alone.
  Own("deco_kitty", 1);
  Item_Interior* kitty = manager_->Create_Interior(23201, {}, false, false)->GetComponent<Item_Interior>();
  // x 13.2 is column (13.2 + 6.96) / 0.32 = 63, which exists only in the 73-column grid; y -3.2 is
  // row 20, just above the floor line.
  kitty->Change_LocalPosition({13.2f, -3.2f, 0.0f}, true);
  EXPECT_TRUE(kitty->Get_Installable());
  manager_->Reset_Interior(2);
  EXPECT_FALSE(manager_->Is_Own(kitty));
  EXPECT_EQ(manager_->m_list_Interior_Own.size(), 5u);
  EXPECT_EQ(Placed(20201)->PARENT(), InteriorManager::Parent::Hall_First);
  manager_->Reset_Interior(1);
  EXPECT_TRUE(manager_->m_list_Interior_Own.empty());
}

// The result is a scale of 1 or -1 per axis, where -1 mirrors the cell. A check flips when either
// of the last two indices steps by one, while the stripe case flips on the first index alone.
TEST(InteriorWallTest, PatternsFlipCellsAndRunOnAcrossSections) {
  using game::Interior_WallParent;
  EXPECT_FLOAT_EQ(Interior_WallParent::CellScale("check", 0, 0, 0).y, 1.0f);
  EXPECT_FLOAT_EQ(Interior_WallParent::CellScale("check", 0, 1, 0).y, -1.0f);
  EXPECT_FLOAT_EQ(Interior_WallParent::CellScale("check", 0, 0, 1).y, -1.0f);
  EXPECT_FLOAT_EQ(Interior_WallParent::CellScale("stripe", 1, 0, 0).y, -1.0f);
  EXPECT_FLOAT_EQ(Interior_WallParent::CellScale("pinstripe", 0, 1, 0).y, -1.0f);
  EXPECT_FLOAT_EQ(Interior_WallParent::CellScale("mirrorstripe", 0, 0, 1).x, -1.0f);
  const engine::Vector3 dual = Interior_WallParent::CellScale("dualmirror", 1, 1, 0);
  EXPECT_FLOAT_EQ(dual.x, -1.0f);
  EXPECT_FLOAT_EQ(dual.y, 1.0f);
  EXPECT_FLOAT_EQ(Interior_WallParent::CellScale("", 1, 1, 1).x, 1.0f);
}

// Uses the plain manager fixture, as the wall is laid out by the test itself and needs no hall
// items.
class InteriorWallSectionTest : public manager_test::ManagerTestFixture {
 protected:
  InteriorWallSectionTest() : ManagerTestFixture("interior-wall") {}
};

TEST_F(InteriorWallSectionTest, TablesTakeTintsAndTheEditLookFadesOnlyTheirOpacity) {
  engine::GameObject* hall = engine::GameObject::Create("Hall");
  auto* wall = game::Interior_WallParent::Layout(hall, "WallParent");
  engine::GameObject* table = engine::GameObject::Create("Table0", hall);
  // The table is added before Initialize, and the cell object with its sprite renderer is handed
  // over for the wall to build its 45 cells from.
  wall->Add_Table(table);
  engine::GameObject* cell = engine::GameObject::Create("Cell");
  cell->AddComponent<engine::SpriteRenderer>();
  wall->Initialize(0, 20001, InteriorManager::m_iBackCellSize, cell);
  EXPECT_EQ(wall->m_wallList.size(), 45u);
  EXPECT_FALSE(wall->m_spriteWallGradation->gameObject()->activeSelf());  // a plain wall has no tint
  wall->Change_Wall(20003);
  EXPECT_TRUE(wall->m_spriteWallGradation->gameObject()->activeSelf());
  // Taken after the wall change, so the comparison below isolates Change_Table: it recolours the
  // tables and leaves the upper picture as it was.
  const engine::SpritePtr picture = wall->m_spriteUpperTables[0]->sprite;
  wall->Change_Table(27002);
  EXPECT_EQ(wall->m_spriteUpperTables[0]->sprite, picture);
  const engine::Color tinted = wall->m_spriteMiddleTables[0]->color;
  EXPECT_NE(tinted, engine::Color::white());
  wall->Set_Interior_Mode(true);
  EXPECT_FLOAT_EQ(wall->m_spriteMiddleTables[0]->color.a, 0.2f);
  wall->Set_Interior_Mode(false);
  // The whole colour is compared, so leaving the edit look must bring back the table's tint and
  // its opacity, not plain white.
  EXPECT_EQ(wall->m_spriteMiddleTables[0]->color, tinted);
}

}  // namespace
