/*
 * Drives hall seats through visits on a simulated clock and checks state, mood, animation and the
 * saved record along the way. A typical test lets a customer arrive, runs 1.6 s so that the
 * walk-in ends in WAIT, then sets a timer or an order field and steps to the next change. Time
 * advances by fixed frames of 1/60 s, so the small margins around a bound are a few frames wide.
 * What must outlive a restart goes through the SaveManager and the data folder, which Boot reopens
 * under a new engine. The mood bounds and the story counts are pure functions, tested from tables
 * without an engine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "game/hall/Area_Hall.h"
#include "game/core/ItemData_Tea.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/Hall_CustomerStoryCounts.h"
#include "game/hall/Inventory.h"
#include "game/hall/Item_InventorySlot.h"
#include "tests/game/HallCustomerFixture.h"

namespace {

using game::Hall_Customer;
using Feel = Hall_Customer::Feel;
using State = Hall_Customer::State;

struct MoodCase {
  float patience;
  float timeLeft;
  Feel feel;
};

// The bounds sit at 0.8, 0.6 and 0.45 of the patience, and a value on a bound keeps the better
// mood: 48 of 60 s is still SATISFY, 47.99 s is SMILE. The 90 s rows show that the bounds scale
// with the patience instead of being fixed seconds.
TEST(HallCustomerMood, BoundsAreFractionsOfPatience) {
  const std::vector<MoodCase> cases = {
      {60.0f, 60.0f, Feel::SATISFY}, {60.0f, 48.0f, Feel::SATISFY},  {60.0f, 47.99f, Feel::SMILE},
      {60.0f, 36.0f, Feel::SMILE},   {60.0f, 35.99f, Feel::ANNOYING}, {60.0f, 27.0f, Feel::ANNOYING},
      {60.0f, 26.99f, Feel::ANGRY},  {60.0f, 0.0f, Feel::ANGRY},      {90.0f, 72.0f, Feel::SATISFY},
      {90.0f, 54.01f, Feel::SMILE},  {90.0f, 40.5f, Feel::ANNOYING},  {90.0f, 40.49f, Feel::ANGRY},
      // In single precision 0.6 of 90 lies just above 54, so 54 s left is already annoyed.
      {90.0f, 54.0f, Feel::ANNOYING},
  };
  for (const MoodCase& c : cases) {
    EXPECT_EQ(Hall_Customer::FeelFor(c.timeLeft, c.patience), c.feel) << c.patience << " s, " << c.timeLeft << " s left";
  }
}

class HallCustomerLifecycleTest : public hall_test::HallCustomerFixture {};

// The mood follows what is left of the patience: satisfied for its first fifth, smiling to two fifths,
// annoyed to 55 %, then angry until the customer leaves. A newcomer's customers wait 90 s longer, long
// enough for a second drink to be made, until the first hour's last main quest is done.
TEST_F(HallCustomerLifecycleTest, ACustomerWalksInWaitsThroughTheMoodsAndLeaves) {
  struct Case {
    const char* who;
    bool pastFirstHour;
    float patience;
  };
  int seat = 0;
  // The newcomer has to come first: the quest saved for the second case stays in the same
  // SaveManager, so the reverse order would give both cases 60 s. Each case takes its own seat, so
  // the saved record checked belongs to that visit.
  for (const Case& k : {Case{"a newcomer", false, 150.0f}, Case{"past the first hour", true, 60.0f}}) {
    SCOPED_TRACE(k.who);
    if (k.pastFirstHour)
      game::SaveManager::instance()->Save_Quest(Hall_Customer::kFirstHourLastQuest, "", -1, 1, std::nullopt, std::nullopt);
    Hall_Customer* c = Arrive(seat, 6);
    EXPECT_EQ(c->STATE(), State::ENTER);
    EXPECT_EQ(c->CurrentAnimation(), "walk");
    EXPECT_GT(c->MENUCODE(), 0);
    EXPECT_EQ(Saved(seat).m_strState, "ENTER");

    // The walk-in ends between 1.4 and 1.6 s, so the wait has already run for less than 0.2 s when
    // the checks below start.
    Seconds(1.4f);
    EXPECT_EQ(c->STATE(), State::ENTER);
    Seconds(0.2f);
    ASSERT_EQ(c->STATE(), State::WAIT);
    EXPECT_EQ(c->CurrentAnimation(), "idle");
    EXPECT_TRUE(c->m_feelbase->activeSelf());
    // The base time stays at 60 s in both cases; the newcomer's extra 90 s shows up in m_fPatience
    // alone, giving 150 s.
    EXPECT_FLOAT_EQ(c->m_fOrderTimeOne, 60.0f);
    EXPECT_FLOAT_EQ(c->m_fPatience, k.patience);

    // Each mood bound is checked 0.2 s before and 0.2 s after it is due. For 60 s the changes fall
    // at 12, 24 and 33 s of waiting, for 150 s at 30, 60 and 82.5 s.
    const float p = k.patience;
    const std::vector<std::pair<float, Feel>> marks = {
        {0.2f * p - 0.2f, Feel::SATISFY},  {0.2f * p + 0.2f, Feel::SMILE},   {0.4f * p - 0.2f, Feel::SMILE},
        {0.4f * p + 0.2f, Feel::ANNOYING}, {0.55f * p - 0.2f, Feel::ANNOYING}, {0.55f * p + 0.2f, Feel::ANGRY},
        {p - 0.2f, Feel::ANGRY}};
    // The marks count from the start of the wait, so each pass runs only the difference from the
    // previous mark.
    float waited = 0.0f;
    for (const auto& [at, feel] : marks) {
      Seconds(at - waited);
      waited = at;
      ASSERT_EQ(c->STATE(), State::WAIT) << at << " s into the wait";
      EXPECT_EQ(c->m_eFeel, feel) << c->m_fTimeDelta << " s left";
    }
    // The last mark was 0.2 s short of the end, so 0.3 s more carries the wait past it.
    Seconds(0.3f);
    ASSERT_EQ(c->STATE(), State::OUT);
    EXPECT_FALSE(c->m_feelbase->activeSelf());
    EXPECT_EQ(c->CurrentAnimation(), "exit");

    // Nothing was served, so the exit ends in Empty, with no cup to clear; a served customer ends
    // in Dirty instead.
    Seconds(1.6f);
    EXPECT_EQ(c->STATE(), State::Empty);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_EQ(Saved(seat).m_strState, "Empty");
    ++seat;
  }
}

// A customer seated in a real first hall, so the fever gauge and fever mode are the hall's own.
TEST_F(HallCustomerLifecycleTest, LeavingAtTheEndOfPatienceCostsTenGaugeAndFeverKeepsEveryoneSatisfied) {
  // The seat is set up by hand because the fixture's Seat and Arrive pass a null hall to
  // Initialize, and this test needs a real one for its gauge and fever mode.
  auto* hall = engine::GameObject::Create("Hall_First")->AddComponent<game::Area_Hall>();
  Hall_Customer* c = Hall_Customer::Create_Seat(hall_, 0);
  c->Initialize(hall, nullptr, 0);
  c->m_iNextKind = 6;
  c->Customer_Initialize();
  Seconds(1.6f);
  ASSERT_EQ(c->STATE(), State::WAIT);

  hall->m_isBuffMode = true;
  hall->m_fBuffTime = 100.0f;
  // With 5 s left of a newcomer's 150 s the mood would be ANGRY, so SATISFY on the next frame can
  // only come from fever mode. Once the mode is off, one frame is enough for the mood to follow
  // the timer again.
  c->m_fTimeDelta = 5.0f;
  Frames(1);
  EXPECT_EQ(c->m_eFeel, Feel::SATISFY);
  hall->m_isBuffMode = false;
  hall->m_buffGauge = 50;
  Frames(1);
  EXPECT_EQ(c->m_eFeel, Feel::ANGRY);

  // Running out of patience takes the gauge from 50 to 40.
  Seconds(5.0f);
  EXPECT_EQ(c->STATE(), State::OUT);
  EXPECT_EQ(hall->BuffGauge(), 40);
}

TEST_F(HallCustomerLifecycleTest, JapanesePatienceIsNinetySeconds) {
  Boot(game::LanguageManager::Language::jp);
  // A newcomer's customers wait 90 s more; anger comes when 45 % of the wait is left.
  struct Case {
    bool pastFirstHour;
    float angryAfter;
  };
  int seat = 1;
  // Anger starts after 55 % of the wait: 0.55 of 180 s is 99 s for a newcomer, and 0.55 of 90 s is
  // 49.5 s afterwards. The saved quest again forces the newcomer to go first.
  for (const Case& k : {Case{false, 99.0f}, Case{true, 49.5f}}) {
    SCOPED_TRACE(k.pastFirstHour ? "past the first hour" : "a newcomer");
    if (k.pastFirstHour)
      game::SaveManager::instance()->Save_Quest(Hall_Customer::kFirstHourLastQuest, "", -1, 1, std::nullopt, std::nullopt);
    Hall_Customer* c = Arrive(seat++, 2);
    EXPECT_FLOAT_EQ(c->m_fOrderTimeOne, 90.0f);
    Seconds(1.6f);
    ASSERT_EQ(c->STATE(), State::WAIT);
    Seconds(k.angryAfter - 0.2f);
    EXPECT_EQ(c->m_eFeel, Feel::ANNOYING);
    Seconds(0.4f);
    EXPECT_EQ(c->m_eFeel, Feel::ANGRY);
  }
}

TEST_F(HallCustomerLifecycleTest, PatienceRunsOnDuringTheDrinkAndTheCupGoesToTheCoaster) {
  Hall_Customer* c = Arrive(0, 6);
  Seconds(1.6f);
  ASSERT_EQ(c->STATE(), State::WAIT);
  // Three seconds of patience against a drink pinned to 6 s below make the patience end first, so
  // the customer leaves in the middle of the drink.
  c->m_fTimeDelta = 3.0f;
  ASSERT_TRUE(c->Serve_Menu(Code("Cup_Small_1"), c->MENUCODE(), true, false));
  EXPECT_EQ(c->MENUCODE(), -1);
  EXPECT_EQ(c->STATE(), State::WAIT);
  EXPECT_TRUE(c->m_isTakeReaction);
  // The drinking time varies between 5 and 10 s, so it is checked as a range and then overwritten
  // to make the rest of the test repeatable.
  EXPECT_GE(c->m_fTakeTime, 5.0f);
  EXPECT_LE(c->m_fTakeTime, 10.0f);
  EXPECT_EQ(c->CurrentAnimation(), "putup");
  c->m_fTakeTime = 6.0f;

  Seconds(3.1f);
  ASSERT_EQ(c->STATE(), State::OUT);
  // A customer who was served leaves with "putdown" rather than "exit", and the seat goes to Dirty
  // with the money, cup and price on the coaster.
  EXPECT_EQ(c->CurrentAnimation(), "putdown");
  Seconds(1.6f);
  EXPECT_EQ(c->STATE(), State::Dirty);
  EXPECT_FALSE(c->gameObject()->activeSelf());
  EXPECT_TRUE(c->m_coster->IsMoneyShown());
  EXPECT_EQ(c->m_coster->m_iCupCode, Code("Cup_Small_1"));
  EXPECT_EQ(c->m_coster->m_iTeaCode, Code("Tea_dishes"));
  EXPECT_EQ(c->m_coster->m_iTeaPrice, c->m_iMenuPrice);
}

TEST_F(HallCustomerLifecycleTest, TheOnlyOrderServedEndsTheVisitWhenTheDrinkEnds) {
  Hall_Customer* c = Arrive(0, 6);
  Seconds(1.6f);
  ASSERT_TRUE(c->Serve_Menu(Code("Cup_Small_1"), c->MENUCODE(), true, false));
  // Two seconds of drinking are far shorter than the patience, so the move to OUT must come from
  // the end of the drink, with no order left open.
  c->m_fTakeTime = 2.0f;
  Seconds(1.9f);
  EXPECT_EQ(c->STATE(), State::WAIT);
  Seconds(0.2f);
  EXPECT_EQ(c->STATE(), State::OUT);
}

TEST_F(HallCustomerLifecycleTest, ADollStillOrderedSendsTheCustomerBackToWaitWithFullPatience) {
  Hall_Customer* c = Arrive(0, 6);
  Seconds(1.6f);
  // The doll code stands for a second open order, which keeps the visit going after the tea is
  // served.
  c->m_strDollCode = "Shelf_0_0";
  ASSERT_TRUE(c->Serve_Menu(Code("Cup_Small_1"), c->MENUCODE(), true, false));
  // Lowering the timer makes the refill visible: without it about 19 s would be left after the
  // drink, far below the 59 s checked.
  c->m_fTimeDelta = 20.0f;
  c->m_fTakeTime = 1.0f;
  Seconds(1.1f);
  EXPECT_EQ(c->STATE(), State::WAIT);
  EXPECT_GT(c->m_fTimeDelta, 59.0f);
  EXPECT_FALSE(c->m_isTakeReaction);
}

TEST_F(HallCustomerLifecycleTest, AReactionTheLineTablesDoNotKnowShowsNoChatAndTheServeGoesOn) {
  Hall_Customer* c = Arrive(0, 6);
  Seconds(1.6f);
  // The old text is planted so that an empty result proves the chat was cleared and not merely
  // never set.
  c->m_strReactChat = "stale";
  c->Init_ReactChatBox(Hall_Customer::Menu_Check::Sick);
  EXPECT_EQ(c->m_strReactChat, "");
  // A serve whose reaction has lines shows one of them.
  ASSERT_TRUE(c->Serve_Menu(Code("Cup_Small_1"), c->MENUCODE(), true, false));
  EXPECT_TRUE(c->m_isTakeReaction);
}

TEST_F(HallCustomerLifecycleTest, WithoutAMainScreenATrayServeGoesOnAndTheSelectionIsLeftAlone) {
  Hall_Customer* c = Arrive(0, 6);
  Seconds(1.6f);
  ASSERT_EQ(c->STATE(), State::WAIT);
  // A tray of its own, as no main screen holds one.
  game::Inventory* tray = game::Inventory::Find();
  ASSERT_TRUE(tray->Inventory_Add(game::ItemData_Tea(Code("Greentea_1"), Code("Cup_Small_1")), game::ItemManager::CATEGORY::Tea));
  game::Item_InventorySlot* slot = tray->Slot(0);
  tray->Select_Item(slot->INDEX(), true);
  // Clearing the log first ensures that the message found below was written by this serve.
  engine::Log::ClearRecent();
  EXPECT_TRUE(c->Customer_Tea_Get(slot));
  EXPECT_TRUE(engine::Log::Contains("Hall: no main screen to end the tray selection"));
  EXPECT_EQ(tray->Select_ItemSlot(), slot);
  EXPECT_EQ(c->m_iTeaCode, Code("Greentea_1"));
}

// A stored list holds "name,count" entries parted by "/". The field counted is the list expected
// after adding one item, and unread is the count text that could not be parsed, empty when there
// was none.
struct CountCase {
  const char* list;
  const char* item;
  const char* counted;
  const char* unread;
};

TEST(HallCustomerStoryCounts, OneMoreOfTheItemInTheStoredList) {
  const std::vector<CountCase> cases = {
      {"", "Greentea_1", "Greentea_1,1", ""},
      {"Greentea_1,2", "Greentea_1", "Greentea_1,3", ""},
      {"인형,1/Greentea_1,4/우울,2", "Greentea_1", "인형,1/Greentea_1,5/우울,2", ""},
      {"인형,1", "Greentea_1", "인형,1/Greentea_1,1", ""},
      // A bare name counts as none so far; a count that does not read counts as none and is told.
      {"Greentea_1", "Greentea_1", "Greentea_1,1", ""},
      {"Greentea_1,x/인형,1", "Greentea_1", "Greentea_1,1/인형,1", "x"},
      // Only the whole name before the comma matches.
      {"Greentea_10,3", "Greentea_1", "Greentea_10,3/Greentea_1,1", ""},
  };
  for (const CountCase& c : cases) {
    // A fresh string for each case keeps the unread text of one case from passing for that of the
    // next.
    std::string unread;
    EXPECT_EQ(game::Hall_CustomerStoryCounts::CountedOnce(c.list, c.item, &unread), c.counted) << c.list;
    EXPECT_EQ(unread, c.unread) << c.list;
  }
}

TEST_F(HallCustomerLifecycleTest, RejectFrownsThenWaitsAgainOrLeaves) {
  Hall_Customer* c = Arrive(0, 6);
  Seconds(1.6f);
  // The frown lasts no more than 3.1 s, and what follows depends on the order: with a menu code
  // the customer returns to WAIT, with -1 it goes to OUT.
  c->Change_State(State::REJECT);
  EXPECT_EQ(c->CurrentAnimation(), "idle_angry");
  Seconds(3.1f);
  EXPECT_EQ(c->STATE(), State::WAIT);
  c->m_iMenuCode = -1;
  c->Change_State(State::REJECT);
  Seconds(3.1f);
  EXPECT_EQ(c->STATE(), State::OUT);
}

TEST_F(HallCustomerLifecycleTest, TheSeatIsSavedEveryThreeSecondsOfFrameTimeButNotDuringAStory) {
  Hall_Customer* c = Arrive(0, 6);
  Seconds(1.6f);
  ASSERT_EQ(c->STATE(), State::WAIT);
  // Entering WAIT again writes the record with the full patience, and setting the save timer to
  // its maximum starts a whole interval here. The record is therefore unchanged after 2.9 s and
  // about 3 s lower after 3.1 s.
  c->Change_State(State::WAIT);
  c->m_fSaveTime = Hall_Customer::m_fMaxSaveTime;
  const float patience = c->Patience();
  EXPECT_FLOAT_EQ(Saved(0).m_fTimeDelta, patience);
  Seconds(2.9f);
  EXPECT_FLOAT_EQ(Saved(0).m_fTimeDelta, patience);
  Seconds(0.2f);
  EXPECT_NEAR(Saved(0).m_fTimeDelta, patience - 3.0f, 0.05f);

  const float saved = Saved(0).m_fTimeDelta;
  const float timer = c->m_fTimeDelta;
  // A story stops both the patience and the periodic save; 7 s would otherwise have covered two
  // saves.
  c->IsDoingStory(true);
  Seconds(7.0f);
  EXPECT_FLOAT_EQ(c->m_fTimeDelta, timer);
  EXPECT_FLOAT_EQ(Saved(0).m_fTimeDelta, saved);
}

TEST_F(HallCustomerLifecycleTest, AWaitingCustomerComesBackOnItsSeatWithFullPatience) {
  Hall_Customer* c = Arrive(2, 6);
  Seconds(1.6f);
  const int order = c->MENUCODE();
  // The 10 s are saved on purpose, so that the 150 s after loading show that the saved remainder
  // is not resumed.
  c->m_fTimeDelta = 10.0f;
  c->Save_Customer();

  Boot();
  Hall_Customer* back = Seat(2);
  back->Load_Customer();
  EXPECT_EQ(back->STATE(), State::WAIT);
  EXPECT_TRUE(back->gameObject()->activeSelf());
  EXPECT_EQ(back->CUSTOMER_KIND(), 6);
  EXPECT_EQ(back->MENUCODE(), order);
  // A newcomer's: the patience and the first hour's extra.
  EXPECT_FLOAT_EQ(back->m_fTimeDelta, 150.0f);
  EXPECT_EQ(back->CurrentAnimation(), "idle");
  EXPECT_EQ(back->m_skeletonAnimation->skeletonDataName, "customer7");
}

struct RestoreCase {
  const char* saved;
  State expected;
  bool active;
};

// States that cannot be resumed are mapped to another: REJECT, an empty string and an unknown name
// such as "Sleeping" give Empty, while TAKE gives OUT.
TEST_F(HallCustomerLifecycleTest, EachSavedStateRestoresAsTheHallExpects) {
  const std::vector<RestoreCase> cases = {
      {"REJECT", State::Empty, false}, {"Empty", State::Empty, false}, {"", State::Empty, false},
      {"CLOSE", State::CLOSE, false},   {"OUT", State::OUT, true},      {"TAKE", State::OUT, true},
      {"Happy", State::Happy, true},   {"Dirty", State::Dirty, false}, {"ENTER", State::ENTER, true},
      {"Sleeping", State::Empty, false}};
  for (const RestoreCase& rc : cases) {
    Boot();
    game::SaveManager::SaveCustomerInfo info = game::SaveManager::EmptySeatRecord();
    info.m_iCustomer = 3;
    info.m_strState = rc.saved;
    info.m_iOrderCode = Code("Water_1");
    info.m_iCupCode = Code("Cup_Small_1");
    info.m_iTeaCode = Code("Water_1");
    info.m_iMenuPrice = 120;
    game::SaveManager::instance()->Save_CustomerInfo(1, info);
    Hall_Customer* c = Seat(1);
    // The object is switched off beforehand, so an active seat afterwards is the work of
    // Load_Customer.
    c->gameObject()->SetActive(false);
    c->Load_Customer();
    EXPECT_EQ(c->STATE(), rc.expected) << rc.saved;
    EXPECT_EQ(c->gameObject()->activeSelf(), rc.active) << rc.saved;
    if (rc.expected == State::Dirty) {
      EXPECT_EQ(c->m_coster->m_iTeaPrice, 120);
      EXPECT_EQ(c->m_coster->m_iCupCode, Code("Cup_Small_1"));
    }
    if (rc.expected == State::CLOSE) {
      EXPECT_TRUE(c->m_coster->IsClosed());
    }
  }
}

TEST_F(HallCustomerLifecycleTest, AClosedSeatStaysClosedAcrossRestarts) {
  Hall_Customer* c = Seat(3);
  c->Set_Close();
  EXPECT_EQ(Saved(3).m_strState, "CLOSE");
  // The second pass loads what the first one left behind, so it would catch a load that overwrites
  // the CLOSE record. A closed seat also does not count as EMPTY.
  for (int i = 0; i < 2; ++i) {
    Boot();
    Hall_Customer* back = Seat(3);
    back->Load_Customer();
    EXPECT_EQ(back->STATE(), State::CLOSE);
    EXPECT_FALSE(back->EMPTY());
  }
  Hall_Customer* back = Seat(3);
  back->Set_Open();
  EXPECT_EQ(Saved(3).m_strState, "Empty");
}

TEST_F(HallCustomerLifecycleTest, ADollOrderWhoseDollChangedIsDroppedAndWithNoTeaTheCustomerLeaves) {
  game::SaveManager* store = game::SaveManager::instance();
  ASSERT_TRUE(store->Save_DollInfo("Shelf_0_1", "Momo", {101, 102, 103, 104, 105}, {0, 0, 0, 0, 0}, -1, false));
  game::SaveManager::SaveCustomerInfo info = game::SaveManager::EmptySeatRecord();
  info.m_iCustomer = 4;
  info.m_strState = "WAIT";
  // With every tea code at -1 the doll is the only order, so dropping it leaves the customer
  // nothing to wait for. The order holds only while the slot still has a doll of the saved name.
  info.m_iOrderCode = -1;
  info.m_iCupCode = -1;
  info.m_iTeaCode = -1;
  info.m_strDollSlotCode = "Shelf_0_1";
  info.m_strDollName = "Momo";
  store->Save_CustomerInfo(0, info);

  Boot();
  Hall_Customer* kept = Seat(0);
  kept->Load_Customer();
  EXPECT_EQ(kept->STATE(), State::WAIT);
  EXPECT_EQ(kept->DOLLCODE(), "Shelf_0_1");

  // The doll was renamed meanwhile.
  Boot();
  // The record is written again so that the second load starts from the same order as the first,
  // with only the doll's name changed from Momo to Lulu.
  game::SaveManager::instance()->Save_CustomerInfo(0, info);
  ASSERT_TRUE(game::SaveManager::instance()->Save_DollInfo("Shelf_0_1", "Lulu", {101, 102, 103, 104, 105},
                                                           {0, 0, 0, 0, 0}, -1, false));
  Boot();
  Hall_Customer* dropped = Seat(0);
  dropped->Load_Customer();
  EXPECT_EQ(dropped->DOLLCODE(), "");
  EXPECT_EQ(dropped->STATE(), State::OUT);
}

TEST_F(HallCustomerLifecycleTest, AQuestCustomerLeavesAfterOnePatienceWithoutAnOrder) {
  Hall_Customer* c = Arrive(0, 12);
  c->IsQuest(true);
  EXPECT_FALSE(c->CanRecive_Order());
  Seconds(1.6f);
  ASSERT_EQ(c->STATE(), State::WAIT);
  // The wait began shortly before the 1.6 s were up, so one full Patience() from here is sure to
  // reach its end, while a second less still leaves the customer waiting.
  Seconds(c->Patience() - 1.0f);
  EXPECT_EQ(c->STATE(), State::WAIT);
  Seconds(1.0f);
  EXPECT_EQ(c->STATE(), State::OUT);
  EXPECT_EQ(c->CurrentAnimation(), "exit");
}

}  // namespace
