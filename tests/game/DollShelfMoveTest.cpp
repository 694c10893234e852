/*
 * Checks how dolls move between shelf slots and the tray, and how they are locked and removed.
 * Every test writes dolls straight into the save, has the shelf screen draw them, acts through
 * slots or drop points, then compares the save, the tray, the locker count and the customers at
 * the four seats. A shelf key joins the shelf number and the slot's place counted from one, so
 * slot 0 of shelf 1 is "11". Customers wait for keys rather than dolls, which is why so many cases
 * ask which orders end.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollMove.h"
#include "game/doll/DollShelf.h"
#include "game/doll/Item_Doll.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollShelf.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/ServingFixture.h"

namespace {

using game::DollShelf;
using game::Hall_Customer;

// Species-1 patterns in a pink thread: a plain doll, no set.
const std::vector<int> kParts = {8106, 8107, 8108, 8109, 8110};
const std::vector<int> kThreads = {8005, 8005, 8005, 8005, 8005};

// The shelf screen of a workshop beside a hall whose four seats each wait for a shelf doll the test
// names, and the tray of the main screen.
class DollShelfMoveTest : public ServingFixture {
 protected:
  void SetUp() override {
    ServingFixture::SetUp();
    save = game::SaveManager::instance();
    items = game::ItemManager::instance();
    hallArea = engine::GameObject::Create("Hall_First")->AddComponent<game::Area_Hall>();
    workshop = engine::GameObject::Create("Doll_Create")->AddComponent<game::Area_Doll>();
    game::AreaManager* areas = game::AreaManager::instance();
    // Hall and workshop are entered into the area manager by hand, before the shelf screen is
    // created, so that lookups by area find these objects.
    areas->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(game::AreaManager::Area_Flag::Hall_First))] = hallArea;
    areas->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(game::AreaManager::Area_Flag::Doll_Create))] = workshop;
    for (int i = 0; i < 4; ++i) hallArea->m_customers[static_cast<size_t>(i)] = Waiting(i);
    screen = engine::GameObject::Create("UI_Doll")->AddComponent<game::UI_Doll>()->Shelf_UI();
    ASSERT_NE(screen, nullptr);
    // Starts from no lockers, so a locker handed back shows up as an exact count.
    Own(game::DollMove::kLocker, 0);
  }

  // Writes the save only. The screen has to be redrawn afterwards, and a doll saved as locked
  // takes no locker from the owned count.
  void Doll(const std::string& key, const std::string& name, bool lock = false) {
    save->Save_DollInfo(key, name, kParts, kThreads, -1, lock);
  }
  // The name of the doll under the key, "" for a free key.
  std::string Name(const std::string& key) {
    // Asks for a free key first, so the record is read only when a doll stands there.
    return DollShelf::IsFree(key) ? std::string() : save->Get_SaveDollInfo(key)->m_strDollName;
  }
  // Sets the count outright; it does not add to it.
  void Own(const std::string& name, int count) { items->Get_ItemInfo(name)->m_iItemCount = count; }
  int Owned(const std::string& name) { return items->Get_ItemInfo(name)->m_iItemCount; }
  // Seat i's customer waits for the doll under key.
  Hall_Customer* Orders(int seat, const std::string& key) {
    // Changes only the key the customer waits for. The state is left alone, so a test that reuses
    // a seat puts the customer back to WAIT itself.
    Hall_Customer* c = hallArea->m_customers[static_cast<size_t>(seat)].get();
    c->m_strDollCode = key;
    return c;
  }
  // An order that has ended shows itself here by its customer leaving.
  bool Left(Hall_Customer* c) { return c->STATE() == Hall_Customer::State::OUT; }
  // Takes the place on the page from 0 to 8, one less than the last digit of the key.
  game::Item_Doll* Slot(int index) { return screen->m_slots[static_cast<size_t>(index)].get(); }
  engine::Vector2 CentreOf(int index) {
    return static_cast<engine::RectTransform*>(Slot(index)->transform())->worldRect().center();
  }
  // The tray slot's doll name, "" when it carries none.
  std::string OnTray(int slot) {
    game::Item_InventorySlot* s = Tray()->Slot(slot);
    return s->IsEmpty() || !s->DOLL_INFO() ? std::string() : s->DOLL_INFO()->m_strDollName;
  }
  // A freed key still has a record: five zero part codes, hp -1, no lock and no name. A missing
  // record fails the check.
  void ExpectBlank(const std::string& key) {
    std::shared_ptr<game::SaveManager::SaveDollInfo> blank = save->Get_SaveDollInfo(key);
    ASSERT_NE(blank, nullptr) << key;
    EXPECT_EQ(blank->m_iPartsCodes, std::vector<int>(5, 0)) << key;
    EXPECT_EQ(blank->m_hp, -1) << key;
    EXPECT_FALSE(blank->m_isLock) << key;
    EXPECT_TRUE(blank->m_strDollName.empty()) << key;
  }

  game::SaveManager* save = nullptr;
  game::ItemManager* items = nullptr;
  game::Area_Hall* hallArea = nullptr;
  game::Area_Doll* workshop = nullptr;
  game::UI_DollShelf* screen = nullptr;
};

// ---- moves on the page ----

TEST_F(DollShelfMoveTest, DollsMoveIntoEmptySlotsOrSwapByTapOrDragAndOrdersOfEveryKeyLeftBehindEnd) {
  enum class How { Tap, Drag };
  struct Case {
    const char* what;
    How how;
    int from, to;
    // The expected doll name by key, with "" for a key that must be free.
    std::map<std::string, std::string> after;
    std::vector<std::string> ordersEnded;
    std::vector<std::string> blank;
  };
  // Moving from 0 to 4 takes the doll from "11" to "15", blanks "11" and ends its order. A swap
  // between 0 and 1 ends the orders for both keys and blanks neither. The last case drops the doll
  // on its own slot: it stays under "11", yet the order for that key still ends.
  const Case cases[] = {
      {"a drag into an empty slot", How::Drag, 0, 4, {{"11", ""}, {"15", "Momo"}, {"12", "Bibi"}}, {"11"}, {"11"}},
      {"a tap into an empty slot", How::Tap, 0, 4, {{"11", ""}, {"15", "Momo"}, {"12", "Bibi"}}, {"11"}, {"11"}},
      {"the last slot of the page", How::Drag, 1, 8, {{"11", "Momo"}, {"12", ""}, {"19", "Bibi"}}, {"12"}, {"12"}},
      {"a drag onto a doll", How::Drag, 0, 1, {{"11", "Bibi"}, {"12", "Momo"}}, {"11", "12"}, {}},
      {"a tap onto a doll", How::Tap, 1, 0, {{"11", "Bibi"}, {"12", "Momo"}}, {"11", "12"}, {}},
      {"a drag back onto its own slot", How::Drag, 0, 0, {{"11", "Momo"}, {"12", "Bibi"}}, {"11"}, {}},
  };
  for (const Case& c : cases) {
    // The save outlives a case, so the whole page is emptied before the next two dolls are placed.
    for (const char* key : {"11", "12", "13", "14", "15", "16", "17", "18", "19"}) DollShelf::Free(key);
    Doll("11", "Momo");
    Doll("12", "Bibi");
    screen->Change_ShelfNum(1);
    std::map<std::string, Hall_Customer*> seats;
    int seat = 0;
    // Keys "15" and "19" are empty at the start but have waiting customers too. Their orders must
    // survive even when a doll arrives there, since only a key that a doll leaves ends its order.
    for (const char* key : {"11", "12", "15", "19"}) {
      Hall_Customer* customer = Orders(seat, key);
      customer->STATE(Hall_Customer::State::WAIT);
      seats[key] = customer;
      ++seat;
    }
    if (c.how == How::Tap) {
      // A tap move takes two steps: the first click selects the doll, the add icon of the target
      // then places it.
      Slot(c.from)->OnClick();
      Slot(c.to)->OnClick_AddIcon();
    } else {
      // A drag passes a point, not a slot; the screen finds the target from the slots' positions.
      screen->ReplaceDoll(Slot(c.from), CentreOf(c.to));
    }
    for (const auto& [key, name] : c.after) EXPECT_EQ(Name(key), name) << c.what << ", key " << key;
    for (const std::string& key : c.blank) ExpectBlank(key);
    for (const auto& [key, customer] : seats) {
      const bool ended = std::find(c.ordersEnded.begin(), c.ordersEnded.end(), key) != c.ordersEnded.end();
      EXPECT_EQ(Left(customer), ended) << c.what << ", the order for " << key;
    }
    // The selection has to be gone after the move, or the next tap would still act on the old
    // doll.
    EXPECT_EQ(screen->m_currentInfo, nullptr) << c.what;
    EXPECT_EQ(screen->m_prevPos, -1) << c.what;
    EXPECT_EQ(Slot(c.to)->HasDoll(), true) << c.what;
  }
}

TEST_F(DollShelfMoveTest, ALockedDollKeepsItsLockWhereverItMovesOnTheShelf) {
  Own(game::DollMove::kLocker, 2);
  Doll("11", "Momo", true);
  Doll("12", "Bibi");
  screen->Change_ShelfNum(1);
  // The doll goes to the empty slot 5, key "16", and its lock goes along.
  screen->ReplaceDoll(Slot(0), CentreOf(5));
  EXPECT_TRUE(save->Get_SaveDollInfo("16")->m_isLock);
  // Now a swap with Bibi on "12". The lock belongs to the doll and not to the key, so "12" becomes
  // locked and "16", where Bibi arrives, does not.
  screen->ReplaceDoll(Slot(5), CentreOf(1));
  EXPECT_TRUE(save->Get_SaveDollInfo("12")->m_isLock);
  EXPECT_FALSE(save->Get_SaveDollInfo("16")->m_isLock);
  // Moving on the shelf neither uses up nor returns a locker.
  EXPECT_EQ(Owned(game::DollMove::kLocker), 2);
  EXPECT_TRUE(Slot(1)->Get_Info()->m_isLock);
}

TEST_F(DollShelfMoveTest, NothingMovesForADropBesideThePageOrASelectionMadeOnAnotherShelf) {
  Own("item_adddoll1", 1);
  Doll("11", "Momo");
  screen->Reset_ShelfSlot();
  // This point lies on none of the slots, so the doll stays where it is.
  screen->ReplaceDoll(Slot(0), engine::Vector2{2.0f, 2.0f});
  EXPECT_EQ(Name("11"), "Momo");

  Slot(0)->OnClick();
  ASSERT_NE(screen->m_currentInfo, nullptr);
  EXPECT_EQ(screen->m_prevShelfNum, 1);
  // The selection was made on shelf 1. Slot 0 now stands for key "21", and the tap there drops the
  // selection instead of moving the doll.
  screen->OnClick_ShelfChange(2);
  Slot(0)->OnClick_AddIcon();
  EXPECT_EQ(Name("11"), "Momo");
  EXPECT_TRUE(DollShelf::IsFree("21"));
  EXPECT_EQ(screen->m_currentInfo, nullptr);
}

// ---- the tray ----

TEST_F(DollShelfMoveTest, ATrayDollTakesTheSlotUnderTheFingerAndTheDollThereTakesTheTraySlotItLeft) {
  struct Case {
    const char* what;
    bool occupied;
    bool locked;
    int otherTrayDolls;
    int lockersAfter;
    const char* trayAfter;
  };
  // The fields are whether a doll stands on the target, whether it is locked, how many other dolls
  // are on the tray, and the lockers and tray slot 0 expected afterwards. Only the locked doll
  // brings a locker back, taking the count from 0 to 1.
  const Case cases[] = {
      {"onto an empty slot", false, false, 0, 0, ""},
      {"onto a doll", true, false, 0, 0, "Bibi"},
      {"onto a locked doll", true, true, 0, 1, "Bibi"},
      {"onto a doll with the tray full", true, false, 3, 0, "Bibi"},
  };
  for (const Case& c : cases) {
    // Selects each tray slot and empties it, so Momo is sure to land in slot 0, the tray index
    // passed to ReplaceDoll below.
    for (int i = 0; i < game::Inventory::m_iInventorySize; ++i) {
      Tray()->Select_Item(i, true);
      Tray()->Select_Empty();
    }
    Own(game::DollMove::kLocker, 0);
    DollShelf::Free("13");
    if (c.occupied) Doll("13", "Bibi", c.locked);
    game::SaveManager::SaveDollInfo momo;
    momo.m_strDollName = "Momo";
    momo.m_iPartsCodes = kParts;
    momo.m_iThreadCodes = kThreads;
    momo.m_hp = -1;
    ASSERT_TRUE(Tray()->Inventory_Add(momo));
    // Three more dolls fill the tray. The exchange must still work, because Momo's own slot
    // becomes free for the doll from the shelf.
    for (int i = 0; i < c.otherTrayDolls; ++i) {
      momo.m_strDollName = "Other";
      ASSERT_TRUE(Tray()->Inventory_Add(momo));
    }
    Hall_Customer* waiting = Orders(0, "13");
    waiting->STATE(Hall_Customer::State::WAIT);
    screen->Change_ShelfNum(1);
    ASSERT_TRUE(screen->ReplaceDoll(*Tray()->Slot(0)->DOLL_INFO(), CentreOf(2), 0)) << c.what;
    EXPECT_EQ(Name("13"), "Momo") << c.what;
    EXPECT_FALSE(save->Get_SaveDollInfo("13")->m_isLock) << c.what;
    EXPECT_EQ(OnTray(0), c.trayAfter) << c.what;
    EXPECT_EQ(Owned(game::DollMove::kLocker), c.lockersAfter) << c.what;
    // The order ends only when the doll that stood there was pushed out. A doll arriving on an
    // empty slot leaves the customer waiting.
    EXPECT_EQ(Left(waiting), c.occupied) << c.what << ": the order for the doll that stood there";
    // With nothing coming back, the saved record of tray slot 0 has to be blanked as well.
    if (!c.occupied) ExpectBlank("Inventory_0");
    EXPECT_TRUE(Slot(2)->HasDoll()) << c.what;
  }
  // After the last case Bibi is in tray slot 0, so there is a doll to drop; a point beside the
  // page is refused with false.
  EXPECT_FALSE(screen->ReplaceDoll(*Tray()->Slot(0)->DOLL_INFO(), engine::Vector2{2.0f, 2.0f}, 0));
}

TEST_F(DollShelfMoveTest, ADollBackFromTheTrayEndsTheOrderForTheKeyItLeftUnlessItGoesBackThere) {
  for (const char* back : {"15", "11"}) {
    for (const char* key : {"11", "15"}) DollShelf::Free(key);
    Doll("11", "Momo");
    Hall_Customer* waiting = Orders(0, "11");
    waiting->STATE(Hall_Customer::State::WAIT);
    // ToTray puts the doll on the tray but leaves its shelf key filled, so the key is freed
    // separately.
    ASSERT_TRUE(game::DollMove::ToTray("11"));
    DollShelf::Free("11");
    screen->Change_ShelfNum(1);
    const int to = back == std::string("15") ? 4 : 0;
    ASSERT_TRUE(screen->ReplaceDoll(*Tray()->Slot(0)->DOLL_INFO(), CentreOf(to), 0));
    EXPECT_EQ(Name(back), "Momo");
    // The tray doll still carries "11" as its key. Landing on "15" means it will not return there,
    // so the order ends; landing on "11" keeps the customer waiting.
    EXPECT_EQ(Left(waiting), back == std::string("15")) << "back on " << back;
  }
}

TEST_F(DollShelfMoveTest, AShelfDollOfferedToTheTrayGoesUnlockedWithItsLockerOrStaysWhenTheTrayIsFull) {
  Own(game::DollMove::kLocker, 0);
  Doll("11", "Momo", true);
  ASSERT_TRUE(game::DollMove::ToTray("11"));
  EXPECT_EQ(OnTray(0), "Momo");
  EXPECT_FALSE(Tray()->Slot(0)->DOLL_INFO()->m_isLock);
  EXPECT_EQ(Owned(game::DollMove::kLocker), 1);
  // The doll keeps its shelf key on the tray, for the customer who ordered it.
  EXPECT_EQ(Tray()->Slot(0)->DOLL_INFO()->m_strSlotKey, "11");
  // The same key can be offered repeatedly because ToTray does not clear the shelf. These calls
  // fill the remaining tray slots.
  for (int i = 1; i < game::Inventory::m_iInventorySize; ++i) ASSERT_TRUE(game::DollMove::ToTray("11"));
  Doll("12", "Bibi");
  EXPECT_FALSE(game::DollMove::ToTray("12"));
  EXPECT_TRUE(Toasted("toast_0008"));
  // Key "13" holds no doll, so there is nothing to put on the tray.
  EXPECT_FALSE(game::DollMove::ToTray("13"));
}

// ---- lock and remove ----

TEST_F(DollShelfMoveTest, TheLockSwitchTakesOrGivesBackALockerAndALockedDollIsNoLongerForSale) {
  struct Case {
    const char* what;
    bool lockedBefore;
    int lockersBefore;
    bool lockedAfter;
    int lockersAfter;
    const char* toast;
    bool orderEnds;
  };
  // Locking uses up one locker and ends the order for the doll. Unlocking gives one back and
  // disturbs nobody. Without a locker nothing changes and no toast is expected.
  const Case cases[] = {
      {"locking with a locker", false, 1, true, 0, "toast_0181", true},
      {"unlocking", true, 0, false, 1, "toast_0132", false},
      {"locking without a locker", false, 0, false, 0, nullptr, false},
  };
  for (const Case& c : cases) {
    Own(game::DollMove::kLocker, c.lockersBefore);
    Doll("11", "Momo", c.lockedBefore);
    Hall_Customer* waiting = Orders(0, "11");
    waiting->STATE(Hall_Customer::State::WAIT);
    screen->Change_ShelfNum(1);
    // The recorded calls pile up over the cases, so only growth beyond this count shows that the
    // shop was opened now.
    const size_t shopsBefore = recorded::Details("StoreManager", "ChangeScrollValue_ItemName_currency").size();
    Slot(0)->OnClick();
    // Acts on the doll selected by the click before it, and flips its lock.
    Slot(0)->OnClick_MagnofyingIcon();
    // Without a locker the currency shop opens on it instead.
    const std::vector<std::string> shops = recorded::Details("StoreManager", "ChangeScrollValue_ItemName_currency");
    const bool shopOpened = shops.size() > shopsBefore && shops.back() == game::DollMove::kLocker;
    EXPECT_EQ(shopOpened, !c.lockedBefore && c.lockersBefore == 0) << c.what;
    std::shared_ptr<game::SaveManager::SaveDollInfo> saved = save->Get_SaveDollInfo("11");
    EXPECT_EQ(saved->m_isLock, c.lockedAfter) << c.what;
    EXPECT_EQ(saved->m_strDollName, "Momo") << c.what;
    EXPECT_EQ(Owned(game::DollMove::kLocker), c.lockersAfter) << c.what;
    if (c.toast) {
      EXPECT_TRUE(Toasted(c.toast)) << c.what;
    }
    EXPECT_EQ(Left(waiting), c.orderEnds) << c.what;
    // The hall's list follows at once: an unlocked doll is for sale again.
    EXPECT_EQ(workshop->Get_DollKey_inShelf().size(), c.lockedAfter ? 0u : 1u) << c.what;
    // The label shows owned and used lockers together, then the used ones in brackets. Locking the
    // only one gives "1(-1)", unlocking it "1(-0)", and having none "0(-0)".
    EXPECT_EQ(screen->m_rockCount->text, std::to_string(c.lockersAfter + (c.lockedAfter ? 1 : 0)) + "(-" +
                                             std::to_string(c.lockedAfter ? 1 : 0) + ")")
        << c.what;
  }
}

TEST_F(DollShelfMoveTest, RemovingADollBlanksItsKeyGivesALockedOnesLockerBackAndWaitsOutATutorial) {
  struct Case {
    bool locked;
    bool tutorial;
    bool removed;
    int lockers;
  };
  // A locked doll hands back its locker, 0 to 1, when it is removed. During a tutorial the removal
  // is refused, and the doll, its order and the locker count stay as they were.
  for (Case c : {Case{false, false, true, 0}, Case{true, false, true, 1}, Case{true, true, false, 0}}) {
    Own(game::DollMove::kLocker, 0);
    Doll("11", "Momo", c.locked);
    Hall_Customer* waiting = Orders(0, "11");
    waiting->STATE(Hall_Customer::State::WAIT);
    game::TutorialManager::instance()->m_isTuto = c.tutorial;
    screen->Change_ShelfNum(1);
    Slot(0)->OnClick();
    Slot(0)->Remove_Doll();
    // The tutorial flag sits on a shared manager, so it is cleared right after the action and does
    // not stay set beyond it.
    game::TutorialManager::instance()->m_isTuto = false;
    EXPECT_EQ(DollShelf::IsFree("11"), c.removed) << c.locked << c.tutorial;
    if (c.removed) ExpectBlank("11");
    EXPECT_EQ(Owned(game::DollMove::kLocker), c.lockers) << c.locked << c.tutorial;
    EXPECT_EQ(Left(waiting), c.removed) << c.locked << c.tutorial;
    EXPECT_EQ(Slot(0)->HasDoll(), !c.removed);
    // A refused removal keeps the doll selected; a completed one clears the selection.
    EXPECT_EQ(screen->m_currentInfo == nullptr, c.removed);
  }
}

}  // namespace
