/*
 * Tests dolls kept under two-digit keys of shelf and slot, from the rules for a single key up to
 * the screens that fill, count and replace them. Many tests write records straight into the save
 * manager, let the workshop's shelf read them with Load_Data and then compare its lists; several
 * screen tests go the other way and look in the save after a screen method has run. Item counts
 * decide how many shelves are in use and how many lockers are left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollShelf.h"
#include "game/doll/Item_Doll.h"
#include "game/doll/SignBoard.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollShelf.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::DollShelf;

// The species-1 patterns sewn in a pink thread: not their own white, so no set doll.
const std::vector<int> kParts = {8106, 8107, 8108, 8109, 8110};
const std::vector<int> kThreads = {8005, 8005, 8005, 8005, 8005};
// The same patterns in their own white thread make the set doll "Doll_1".
const std::vector<int> kSetThreads = {8004, 8004, 8004, 8004, 8004};
// Where a call takes a kind of doll, this code picks the set doll and -1 a doll that belongs to no
// set.
constexpr int kDoll1 = 8301;

class DollShelfTest : public manager_test::ManagerTestFixture {
 protected:
  DollShelfTest() : ManagerTestFixture("dollshelf") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    save = game::SaveManager::instance();
    items = game::ItemManager::instance();
    workshop = engine::GameObject::Create("Doll_Create")->AddComponent<game::Area_Doll>();
    game::AreaManager* areas = game::AreaManager::instance();
    areas->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(game::AreaManager::Area_Flag::Doll_Create))] = workshop;
  }
  // Writes only the save record; the shelf's own lists follow at the next Load_Data. An hp of -1
  // marks a normal doll, 0 or more a special one.
  void Doll(const std::string& key, int hp = -1, bool lock = false, std::vector<int> parts = kParts) {
    save->Save_DollInfo(key, "", parts, kThreads, hp, lock);
  }
  // Sets the count directly, without paying. A failed ASSERT_NE here leaves only this helper: the
  // test is marked failed but runs on.
  void Own(const std::string& name, int count) {
    game::ItemManager::ItemInfo* info = items->Get_ItemInfo(name);
    ASSERT_NE(info, nullptr) << name;
    info->m_iItemCount = count;
  }
  void FillShelf(int shelf) {
    for (int slot = 1; slot <= DollShelf::kSlots; ++slot) Doll(DollShelf::Key(shelf, slot));
  }
  DollShelf* Shelf() { return workshop->Shelf(); }

  game::SaveManager* save = nullptr;
  game::ItemManager* items = nullptr;
  game::Area_Doll* workshop = nullptr;
};

// ---- keys ----

TEST_F(DollShelfTest, AKeyIsFreeUnlessItsRecordHasAHeadPattern) {
  struct Case {
    const char* what;
    std::vector<int> parts;
    bool stored;
    bool free;
  };
  const Case cases[] = {
      {"no record", {}, false, true},
      {"head 0, the rest set", {0, 8107, 8108, 8109, 8110}, true, true},
      {"a whole doll", kParts, true, false},
  };
  for (const Case& c : cases) {
    const std::string key = "11";
    // All rows share one key, so the doll of the row before has to go first.
    DollShelf::Free(key);
    if (c.stored) Doll(key, 50, true, c.parts);
    else save->Save_DollInfo(key, "", {}, {}, -1, false);
    EXPECT_EQ(DollShelf::IsFree(key), c.free) << c.what;
  }
}

TEST_F(DollShelfTest, ShelvesInUseCountOwnedExpansionsButNeverPassTheTabs) {
  ASSERT_EQ(DollShelf::Max_ShelfNum(), 4);
  struct Case {
    int first, second, third;
    int use;
  };
  // One shelf is there without any expansion, and each owned piece adds one, whichever item it is:
  // 1 + 0 + 1 + 0 = 2. Nine of each would make 28, which is cut to the 4 tabs.
  for (Case c : {Case{0, 0, 0, 1}, Case{1, 0, 0, 2}, Case{0, 1, 0, 2}, Case{1, 1, 1, 4}, Case{9, 9, 9, 4}}) {
    Own("item_adddoll1", c.first);
    Own("item_adddoll2", c.second);
    Own("item_adddoll3", c.third);
    EXPECT_EQ(DollShelf::Use_ShelfNum(), c.use) << c.first << c.second << c.third;
  }
}

TEST_F(DollShelfTest, FreeKeysListOnlyShelvesInUseAndTheShownOnes) {
  FillShelf(1);
  EXPECT_TRUE(workshop->Get_Keys().empty());
  Own("item_adddoll1", 1);
  EXPECT_EQ(workshop->Get_Keys(), (std::vector<std::string>{"21", "22", "23", "24", "25", "26", "27", "28", "29"}));
  // More expansions than tabs: the keys stop at the last shelf the screen shows, which the lists load.
  Own("item_adddoll1", 20);
  const std::vector<std::string> keys = workshop->Get_Keys();
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.back(), "49");
  Doll("49");
  // A record on a fifth shelf is in the save, but Load_Data must pass it over.
  Doll("51");
  Shelf()->Load_Data();
  const std::vector<std::string>& held = Shelf()->Get_DollKeys();
  EXPECT_NE(std::find(held.begin(), held.end(), "49"), held.end());
  EXPECT_EQ(std::find(held.begin(), held.end(), "51"), held.end());
}

TEST_F(DollShelfTest, HitPointsBelowMinusOneAreSavedAsZeroAndCountSpecialFromTheNextLoad) {
  Doll("12", -5);
  Shelf()->Load_Data();
  EXPECT_EQ(save->Get_SaveDollInfo("12")->m_hp, 0);
  // The first load has put 0 into the save in place of -5 but does not list the doll as special
  // yet; the next load reads the 0 and does.
  EXPECT_TRUE(Shelf()->Get_SpecialDollKeys().empty());
  Shelf()->Load_Data();
  EXPECT_EQ(Shelf()->Get_SpecialDollKeys(), (std::vector<std::string>{"12"}));
}

TEST_F(DollShelfTest, ReloadingTheWorkshopRestoresTheSignBoardsSavedMode) {
  struct Case {
    const char* saved;
    game::SignBoard::Mode mode;
  };
  engine::GameObject* sign = engine::GameObject::Create("SignBoard", workshop->gameObject());
  auto* board = sign->AddComponent<game::SignBoard>();
  for (Case c : {Case{"OPEN", game::SignBoard::Mode::PLAY}, Case{"CLOSE", game::SignBoard::Mode::STOP}}) {
    save->Save_GeneralInfo("SignBoard", c.saved);
    workshop->LoadData();
    EXPECT_EQ(board->m_mode, c.mode) << c.saved;
  }
}

// ---- the hall's sale rule ----

TEST_F(DollShelfTest, TheHallSellsUnlockedNormalDollsAndSpecialOnesWithSixteenHitPoints) {
  struct Case {
    int hp;
    bool lock;
    bool canSell;
    bool offered;
  };
  // A normal doll needs only to be unlocked and sellable. A special one also needs its hit points:
  // 15 keeps it off the list, 16 puts it on.
  const Case cases[] = {
      {-1, false, true, true}, {0, false, true, false},   {15, false, true, false}, {16, false, true, true},
      {100, false, true, true}, {-1, true, true, false},  {-1, false, false, false},
  };
  for (const Case& c : cases) {
    Doll("11", c.hp, c.lock);
    Shelf()->Load_Data();
    // The second argument is the new answer of CanSell, so true means sellable here. The call has
    // to follow Load_Data, which would set the flag back to true.
    Shelf()->Set_CantSell("11", c.canSell);
    EXPECT_EQ(workshop->Get_DollKey_inShelf().size(), c.offered ? 1u : 0u)
        << "hp " << c.hp << " lock " << c.lock << " sellable " << c.canSell;
  }
}

TEST_F(DollShelfTest, ASellableFlagIsOnlySetForListedKeysAndEveryLoadResetsIt) {
  Doll("11");
  Shelf()->Load_Data();
  Shelf()->Set_CantSell("11", false);
  // No doll is listed under 12, so the call sets nothing, and CanSell answers false for an
  // unlisted key.
  Shelf()->Set_CantSell("12", true);
  EXPECT_FALSE(Shelf()->CanSell("11"));
  EXPECT_FALSE(Shelf()->CanSell("12"));
  Shelf()->Load_Data();
  EXPECT_TRUE(Shelf()->CanSell("11"));
}

// ---- counts and quest delivery ----

TEST_F(DollShelfTest, CountsLeaveOutLockedAndSpecialDollsAsAsked) {
  const int plain = -1;
  Doll("11");
  Doll("12", -1, true);
  Doll("13", 50);
  save->Save_DollInfo("14", "", kParts, kSetThreads, -1, false);
  save->Save_DollInfo("15", "", kParts, kSetThreads, 80, false);
  // The first argument is the kind, the second lets special dolls in. For the plain kind, false
  // finds 11 alone and true adds 13 with its 50 hit points; the locked 12 is counted only by the
  // includeLock method. For the set kind, false finds 14 and true adds 15.
  EXPECT_EQ(Shelf()->Get_DollCount(plain, false), 1);
  EXPECT_EQ(Shelf()->Get_DollCount(plain, true), 2);
  EXPECT_EQ(Shelf()->Get_DollCount_includeLock(plain, false), 2);
  EXPECT_EQ(Shelf()->Get_DollCount(kDoll1, false), 1);
  EXPECT_EQ(Shelf()->Get_DollCount(kDoll1, true), 2);
  EXPECT_EQ(Shelf()->Get_DollCount_Special(), 1);
}

TEST_F(DollShelfTest, QuestDeliveryFreesOnlyTheFirstUnlockedMatch) {
  Doll("11", -1, true);
  Doll("12");
  Doll("13");
  // 11 matches in kind but is locked and so skipped; 12 is freed and the search ends, which keeps
  // 13. The key list is current afterwards without another Load_Data here.
  Shelf()->Remove_Doll(-1, false);
  EXPECT_FALSE(DollShelf::IsFree("11"));
  EXPECT_TRUE(DollShelf::IsFree("12"));
  EXPECT_FALSE(DollShelf::IsFree("13"));
  EXPECT_EQ(Shelf()->Get_DollKeys(), (std::vector<std::string>{"11", "13"}));
}

// ---- the shelf screen's keys, lock count and expansions ----

class DollShelfScreenTest : public DollShelfTest {
 protected:
  void SetUp() override {
    DollShelfTest::SetUp();
    game::PopupManager::instance();
    screen = engine::GameObject::Create("DollShelfUI")->AddComponent<game::UI_DollShelf>();
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    screen->m_rockCount = engine::UiBuilder::CreateText(canvas, "Count", "");
  }
  game::UI_DollShelf* screen = nullptr;
};

TEST_F(DollShelfScreenTest, ANewDollGoesToTheFirstFreeKeyInFillOrder) {
  Own("item_adddoll1", 1);
  for (const char* key : {"13", "12", "11"}) Doll(key);
  // Slots are not filled in number order: with 11, 12 and 13 taken comes 16, not 14, and an empty
  // second shelf starts at 23. Once shelf 1 is full the call also moves m_currentShelfNum to 2,
  // and with both shelves full it returns an empty key.
  EXPECT_EQ(screen->Get_ShelfKey(), "16");
  FillShelf(1);
  EXPECT_EQ(screen->Get_ShelfKey(), "23");
  EXPECT_EQ(screen->m_currentShelfNum, 2);
  FillShelf(2);
  EXPECT_EQ(screen->Get_ShelfKey(), "");
}

TEST_F(DollShelfScreenTest, ANewDollIsStoredOnceUnlockedWithTheHitPointsOfItsKind) {
  game::UI_DollMake::DollInfo info;
  info.m_headThreadCode = info.m_bodyThreadCode = info.m_earThreadCode = info.m_legThreadCode = info.m_tailThreadCode = kThreads[0];
  info.m_headCode = kParts[0];
  info.m_bodyCode = kParts[1];
  info.m_earCode = kParts[2];
  info.m_legCode = kParts[3];
  info.m_tailCode = kParts[4];
  info.m_isSpecial = true;
  // A special doll starts with 100 hit points. The kind -1 leaves the name empty, while a set's
  // code gives the item's name and enters the doll in the book.
  screen->Add_Shelf(info, "13", -1);
  auto stored = save->Get_SaveDollInfo("13");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->m_hp, 100);
  EXPECT_FALSE(stored->m_isLock);
  EXPECT_EQ(stored->m_iPartsCodes, kParts);
  EXPECT_TRUE(stored->m_strDollName.empty());
  // A set doll takes its set's name.
  info.m_headThreadCode = info.m_bodyThreadCode = info.m_earThreadCode = info.m_legThreadCode = info.m_tailThreadCode = kSetThreads[0];
  screen->Add_Shelf(info, "12", kDoll1);
  EXPECT_EQ(save->Get_SaveDollInfo("12")->m_strDollName, items->Get_ItemInfo(kDoll1)->m_strKorName);
  EXPECT_TRUE(save->Book_Contain("Doll", kDoll1));
  // A key that holds a doll keeps it.
  info.m_isSpecial = false;
  // Same key, but now a normal doll: the 100 hit points still there show that the taken key was
  // not written.
  screen->Add_Shelf(info, "13", -1);
  EXPECT_EQ(save->Get_SaveDollInfo("13")->m_hp, 100);
}

TEST_F(DollShelfScreenTest, TheLockCountAddsLockedDollsUnderAnyKeyToTheLockers) {
  Own("item_dolllocker", 2);
  Doll("11", -1, true);
  Doll("12", 40, true);
  Doll("Inventory_0", -1, true);
  Doll("13");
  screen->Reset_LockCount();
  // Lockers in stock plus locked dolls, then the locked ones in brackets: 2 + 3 = 5. The three are
  // 11, 12 and Inventory_0, which is no shelf key.
  EXPECT_EQ(screen->m_rockCount->text, "5(-3)");
}

TEST_F(DollShelfScreenTest, ATabOfAnUnboughtShelfOffersTheLowestExpansionNotOwned) {
  struct Case {
    int first, second;
    const char* offered;
  };
  // Tab 4 stays unbought in all rows, as at most two shelves are in use. The offer follows from
  // what is owned: with only the second expansion bought, the first is offered.
  for (Case c : {Case{0, 0, "item_adddoll1"}, Case{1, 0, "item_adddoll2"}, Case{0, 1, "item_adddoll1"}}) {
    Own("item_adddoll1", c.first);
    Own("item_adddoll2", c.second);
    screen->Reset_ShelfSlot();
    screen->OnClick_ShelfChange(4);
    EXPECT_EQ(screen->m_itemName, c.offered);
  }
}

TEST_F(DollShelfScreenTest, BuyingAnExpansionPaysItsPriceOrRefusesWithoutTheMoney) {
  struct Case {
    const char* item;
    int dollar;
    int heart;
    bool bought;
    int dollarAfter;
    int heartAfter;
  };
  // The rows pin the prices: 60000 - 50000 = 10000 dollars for the first expansion, 50 hearts for
  // the second. One short of the price, the purchase is refused and nothing is deducted.
  const Case cases[] = {
      {"item_adddoll1", 60000, 0, true, 10000, 0},
      {"item_adddoll1", 49999, 0, false, 49999, 0},
      {"item_adddoll2", 0, 50, true, 0, 0},
      {"item_adddoll2", 0, 49, false, 0, 49},
  };
  for (const Case& c : cases) {
    Own(c.item, 0);
    items->Dollar(c.dollar);
    items->Heart(c.heart);
    // Buy_Item buys what m_itemName holds; a click on an unbought tab sets the same field.
    screen->m_itemName = c.item;
    screen->Buy_Item();
    EXPECT_EQ(items->Get_ItemInfo(std::string(c.item))->m_iItemCount, c.bought ? 1 : 0) << c.item << " " << c.dollar;
    EXPECT_EQ(items->Dollar(), c.dollarAfter) << c.item;
    EXPECT_EQ(items->Heart(), c.heartAfter) << c.item;
  }
}

}  // namespace

// The workshop screen builds its shelf screen on first use only, once, hidden, in its place among the
// panels (over the repair panel, under the accessory screen); a refresh before that builds nothing.
TEST_F(DollShelfTest, TheWorkshopBuildsItsShelfScreenOnFirstUseInItsPlaceAmongThePanels) {
  game::PopupManager::instance();
  // Hides the fixture's member of the same name: in this test workshop is the screen, not the
  // area.
  auto* workshop = engine::GameObject::Create("UI_Doll")->AddComponent<game::UI_Doll>();
  EXPECT_EQ(workshop->BuiltShelf_UI(), nullptr);
  workshop->ShelfButtonReset();
  EXPECT_EQ(workshop->BuiltShelf_UI(), nullptr);
  EXPECT_EQ(workshop->transform()->Find("DollCanvas/DollShelfUI"), nullptr);

  game::UI_DollShelf* shelf = workshop->Shelf_UI();
  ASSERT_NE(shelf, nullptr);
  EXPECT_EQ(workshop->Shelf_UI(), shelf);
  EXPECT_EQ(workshop->BuiltShelf_UI(), shelf);
  EXPECT_FALSE(shelf->gameObject()->activeSelf());
  const int at = shelf->transform()->GetSiblingIndex();
  EXPECT_EQ(at, workshop->m_dollFixUI->transform()->GetSiblingIndex() + 1);
  EXPECT_GT(workshop->m_dollAccUI->transform()->GetSiblingIndex(), at);
  EXPECT_EQ(shelf->m_slots.size(), static_cast<size_t>(DollShelf::kSlots));

  workshop->OnClick_ButtonShelfUI();
  EXPECT_TRUE(shelf->gameObject()->activeSelf());
}

// ---- a tray doll dropped on the shelf screen ----

class DollShelfDropTest : public DollShelfTest {
 protected:
  void SetUp() override {
    DollShelfTest::SetUp();
    game::PopupManager::instance();
    workshopScreen = engine::GameObject::Create("UI_Doll")->AddComponent<game::UI_Doll>();
    screen = workshopScreen->Shelf_UI();
    ASSERT_NE(screen, nullptr);
  }
  // Takes an index into m_slots, counted from 0, so 1 is the slot of key 12 while shelf 1 is
  // shown. The cast holds only as long as the slots sit on a RectTransform.
  engine::Vector2 CentreOf(int slot) {
    auto* rt = static_cast<engine::RectTransform*>(screen->m_slots[static_cast<size_t>(slot)]->transform());
    return rt->worldRect().center();
  }
  game::UI_Doll* workshopScreen = nullptr;
  game::UI_DollShelf* screen = nullptr;
};

TEST_F(DollShelfDropTest, ATrayDollTakesTheSlotUnderTheFingerAndALockedOneThereGivesItsLockerBack) {
  Own("item_dolllocker", 0);
  Doll("11", -1, true);
  screen->Change_ShelfNum(1);
  game::SaveManager::SaveDollInfo tray;
  tray.m_strDollName = "Lulu";
  tray.m_iPartsCodes = {8131, 8132, 8133, 8134, 8135};
  tray.m_iThreadCodes = kThreads;
  tray.m_hp = 40;

  // The point (5, 5) lies on no slot: the drop is refused and nothing is stored.
  EXPECT_FALSE(screen->ReplaceDoll(tray, {5.0f, 5.0f}, 0));
  EXPECT_TRUE(DollShelf::IsFree("12"));

  ASSERT_TRUE(screen->ReplaceDoll(tray, CentreOf(1), 0));
  EXPECT_EQ(save->Get_SaveDollInfo("12")->m_strDollName, "Lulu");
  EXPECT_TRUE(screen->m_slots[1]->HasDoll());
  EXPECT_EQ(items->Get_ItemInfo(std::string("item_dolllocker"))->m_iItemCount, 0);

  // The locked doll in 11 is overwritten. The new one arrives unlocked, and the locker spent on
  // the old one goes back to stock, from 0 to 1.
  ASSERT_TRUE(screen->ReplaceDoll(tray, CentreOf(0), 0));
  EXPECT_EQ(save->Get_SaveDollInfo("11")->m_iPartsCodes, tray.m_iPartsCodes);
  EXPECT_FALSE(save->Get_SaveDollInfo("11")->m_isLock);
  EXPECT_EQ(items->Get_ItemInfo(std::string("item_dolllocker"))->m_iItemCount, 1);
}
