/*
 * Checks the spinning run from its saved text to the dolls on the shelf. The plain tests pin down
 * SpinRecord, which reads and writes the saved line, SpinTimes, which works out times, finished
 * items and hit points, and the achievements for a collection. The fixture tests then play runs:
 * place both materials, perhaps add a helper and a buff, and end by collecting, stopping or
 * removing. Stock, parked dolls, the saved record and the scheduled notice have to agree
 * afterwards, since a run is restored from what was saved.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/Area_Spinning.h"
#include "game/doll/DollShelf.h"
#include "game/doll/SpinDolls.h"
#include "game/doll/SpinRecord.h"
#include "game/doll/SpinRun.h"
#include "game/doll/SpinTimes.h"
#include "game/doll/UI_Spinning.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "platform/LocalNotificationService.h"
#include "tests/game/ManagerTestFixture.h"
#include "tests/game/SpinningScreenFixture.h"

namespace {

using game::SpinRecord;
using game::SpinRun;
using game::SpinTimes;
using game::UI_Spinning;
using Flag = game::AreaManager::Area_Flag;
using ACHICVE = game::AchieveController::ACHICVE;
using spinning_test::SpinningTest;
using spinning_test::kParts;
using spinning_test::kPink;
using spinning_test::kWhite;

// ---- the saved record ----

TEST(SpinRecordTest, ReadsEachFieldAsTheGameWroteItAndOddRecordsLeniently) {
  struct Case {
    const char* text;
    const char* end;
    int soul, thread;
    bool isAuto;
    int count;
  };
  // The fields are end time, soul and thread codes, automatic flag and count, split by slashes.
  // Text with no slash gives the defaults, even when it looks like an end time. The flag is read
  // without regard to case, a count that is 0 or no number becomes 1, and a code that is missing
  // or unreadable becomes -1.
  const Case cases[] = {
      {"", "", -1, -1, false, 1},
      {"20261228120000", "", -1, -1, false, 1},
      {"20261228120000/8031,8004/True/3", "20261228120000", 8031, 8004, true, 3},
      {"/8031,8004/False/1", "", 8031, 8004, false, 1},
      // Three fields: the flag is the last one, the count 1.
      {"20261228120000/8031,8004/True", "20261228120000", 8031, 8004, true, 1},
      {"/8031,8004/TRUE/5", "", 8031, 8004, true, 5},
      {"/8031,8004/yes/5", "", 8031, 8004, false, 5},
      {"/8031,8004/True/0", "", 8031, 8004, true, 1},
      {"/8031,8004/True/1", "", 8031, 8004, true, 1},
      {"/8031,8004/True/x", "", 8031, 8004, true, 1},
      {"/8031/True/2", "", 8031, -1, true, 2},
      {"/a,b/False/2", "", -1, -1, false, 2},
  };
  for (const Case& c : cases) {
    const SpinRecord r = SpinRecord::Parse(c.text);
    EXPECT_EQ(r.m_endTime, c.end) << c.text;
    EXPECT_EQ(r.m_oolCode, c.soul) << c.text;
    EXPECT_EQ(r.m_threadCode, c.thread) << c.text;
    EXPECT_EQ(r.m_isAuto, c.isAuto) << c.text;
    EXPECT_EQ(r.m_count, c.count) << c.text;
  }
}

TEST(SpinRecordTest, WritesEndCodesFlagAndCount) {
  // Both lines are among those parsed above, so what is written reads back to the same values. An
  // empty end keeps its slash, which holds the codes in second place.
  EXPECT_EQ(SpinRecord::Text("20261228120000", 8031, 8004, true, 3), "20261228120000/8031,8004/True/3");
  EXPECT_EQ(SpinRecord::Text("", 8031, 8004, false, 1), "/8031,8004/False/1");
}

// ---- the numbers of a run ----

TEST(SpinTimesTest, FinishedItemsFollowTheTimeLeft) {
  struct Case {
    int count;
    float left;
    int taken;
  };
  // One item takes 600 seconds, and the elapsed part is cut to whole items: 3 items with 1000
  // seconds left have (1800 - 1000) / 600 = 1 finished. The result is not held at 0: with 2500
  // left, -700 / 600 gives -1.
  const Case cases[] = {{3, 1000.0f, 1}, {3, 0.0f, 3}, {3, -50.0f, 3}, {3, 1800.0f, 0}, {3, 2500.0f, -1},
                        {2, 1200.0f, 0}, {2, 599.0f, 1}, {2, 0.0f, 2},   {1, 0.0f, 1}};
  for (const Case& c : cases) EXPECT_EQ(SpinTimes::TakeCount(c.count, c.left), c.taken) << c.count << " " << c.left;
}

TEST(SpinTimesTest, AHelperTakesTheGaugeShareOffAndABuffTakesFortyPercentOff) {
  // The second argument is a percentage taken off: 3 items with 60 leave 1800 * 0.4 = 720, and 12
  // with 30 leave 7200 * 0.7 = 5040.
  EXPECT_FLOAT_EQ(SpinTimes::HelperTime(1, 0.0f), 600.0f);
  EXPECT_FLOAT_EQ(SpinTimes::HelperTime(3, 60.0f), 720.0f);
  EXPECT_FLOAT_EQ(SpinTimes::HelperTime(12, 30.0f), 5040.0f);
  // A share that leaves nothing gives the whole time.
  EXPECT_FLOAT_EQ(SpinTimes::HelperTime(2, 100.0f), 1200.0f);
  EXPECT_FLOAT_EQ(SpinTimes::BuffTime(600.0f), 360.0f);
  EXPECT_LE(SpinTimes::BuffTime(-3.0f), 0.0f);
}

TEST(SpinTimesTest, PlacingBothMaterialsDependsOnTheParkedDolls) {
  struct Case {
    const char* what;
    int helperHp, buffHp;
    float time;
    bool isAuto, blocked;
    int helperPays, buffPays;
  };
  // All rows are for one item, where a helper costs 5 and a buff 2. Hit points of -1 mean no doll,
  // while 0 is a doll that is there but spent, and that blocks the run. A helper with 3 cannot pay
  // the price, so it works for free in no time; isAuto tells its time of 0 from that of a run by
  // hand.
  const Case cases[] = {
      {"no doll", -1, -1, 0.0f, false, false, 0, 0},
      {"a helper", 30, -1, 600.0f, true, false, 5, 0},
      {"a helper of exactly 5", 5, -1, 600.0f, true, false, 5, 0},
      {"helper and buff", 30, 10, 360.0f, true, false, 5, 2},
      {"a worn helper runs at once for free", 3, -1, 0.0f, true, false, 0, 0},
      {"an exhausted helper blocks", 0, -1, 0.0f, false, true, 0, 0},
      {"a buff alone pays but shortens nothing", -1, 10, 0.0f, false, false, 0, 2},
      {"a buff of 1 pays nothing", 30, 1, 600.0f, true, false, 5, 0},
  };
  for (const Case& c : cases) {
    const SpinTimes::Placed p = SpinTimes::Place(c.helperHp, c.buffHp);
    EXPECT_FLOAT_EQ(p.time, c.time) << c.what;
    EXPECT_EQ(p.isAuto, c.isAuto) << c.what;
    EXPECT_EQ(p.blocked, c.blocked) << c.what;
    EXPECT_EQ(p.helperPays, c.helperPays) << c.what;
    EXPECT_EQ(p.buffPays, c.buffPays) << c.what;
  }
}

TEST(SpinTimesTest, HitPointsStayWithinZeroAndAHundred) {
  EXPECT_EQ(SpinTimes::Pay(5, 5), 0);
  EXPECT_EQ(SpinTimes::Pay(3, 5), 0);
  EXPECT_EQ(SpinTimes::Pay(30, 15), 15);
  // The arguments are hit points, the price of one item and the number of items: 85 + 5 * 2 = 95.
  // 95 + 10 is held at 100, and a negative number of items changes nothing.
  EXPECT_EQ(SpinTimes::Refund(85, 5, 2), 95);
  EXPECT_EQ(SpinTimes::Refund(95, 5, 2), 100);
  EXPECT_EQ(SpinTimes::Refund(40, 2, -1), 40);
}

TEST(SpinTimesTest, EachCollectionReportsItsAchievementAndEveryLowerOne) {
  struct Case {
    int count;
    std::vector<ACHICVE> reported;
  };
  // The highest achievement comes first, and the vectors are compared in that order. 9 still gives
  // the first step and 10 the second.
  const Case cases[] = {
      {0, {}},
      {1, {ACHICVE::SPINN1}},
      {9, {ACHICVE::SPINN1}},
      {10, {ACHICVE::SPINN2, ACHICVE::SPINN1}},
      {100, {ACHICVE::SPINN3, ACHICVE::SPINN2, ACHICVE::SPINN1}},
      {499, {ACHICVE::SPINN6, ACHICVE::SPINN5, ACHICVE::SPINN4, ACHICVE::SPINN3, ACHICVE::SPINN2, ACHICVE::SPINN1}},
      {500, {ACHICVE::SPINN7, ACHICVE::SPINN6, ACHICVE::SPINN5, ACHICVE::SPINN4, ACHICVE::SPINN3, ACHICVE::SPINN2,
             ACHICVE::SPINN1}},
  };
  for (const Case& c : cases) EXPECT_EQ(UI_Spinning::Achievements_For(c.count), c.reported) << c.count;
}

// ---- the area, the screen and the dolls together ----


TEST_F(SpinningTest, ARecordLoadedBeforeItsEndCountsItsFinishedItems) {
  // 3 items need 1800 seconds, so 700 left means 1100 / 600, cut to 1 item finished.
  game::SaveManager::instance()->Save_GeneralInfo(
      "Spinn", SpinRecord::Text(game::TimeManager::Calculate_DestTime(700.0f), 8031, 8004, true, 3));
  area_->LoadData();
  EXPECT_NEAR(area_->TIME(), 700.0f, 1.0f);
  EXPECT_EQ(area_->TAKE_COUNT(), 1);
  EXPECT_TRUE(area_->IsAuto());
  // Now 100 seconds past the end. Loading again works out the time left from the saved end, so all
  // 3 items count as finished and the announcement is due.
  engine_->clock().Advance(800.0);
  area_->LoadData();
  EXPECT_EQ(area_->TAKE_COUNT(), 3);
  ASSERT_TRUE(area_->Announce_Pending());
  Step(1);
  EXPECT_FALSE(area_->Announce_Pending()) << "the first frame announces the finish, once";
}

TEST_F(SpinningTest, OnlyATimedAutomaticSaveSchedulesTheNotice) {
  // A time of 0 is written as an empty end, so there is no moment to notify at. The save that does
  // schedule comes last, as the earlier checks expect no notice.
  area_->Save_SpinnData(0.0f, 8031, 8004, true, 1);
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("Spinn"), "/8031,8004/True/1");
  EXPECT_FALSE(SpinEndScheduled());
  area_->Save_SpinnData(600.0f, 8031, 8004, false, 1);
  EXPECT_FALSE(SpinEndScheduled());
  area_->Save_SpinnData(600.0f, 8031, 8004, true, 1);
  EXPECT_TRUE(SpinEndScheduled());
}

TEST_F(SpinningTest, ASingleItemTakesItsPairAtTheStartAndGivesItBackWhenDropped) {
  Own("Soul_Downy", 1);
  Own("thread_1", 1);
  PlaceBoth();
  EXPECT_EQ(Count("Soul_Downy"), 0);
  EXPECT_EQ(Count("thread_1"), 0);
  EXPECT_TRUE(ui_->IsSpinning());
  // Nothing more can be placed from an empty stock, and no count goes below 0.
  ASSERT_TRUE(SpinRun::Remove(*ui_, SpinRun::Slot::Thread));
  EXPECT_EQ(Count("Soul_Downy"), 1);
  EXPECT_EQ(Count("thread_1"), 1);
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("Spinn"), "");
  // With no thread left the soul is still accepted and the thread refused. The soul stays in the
  // stock at 1, because the pair is taken when the second material lands, not one by one.
  Own("thread_1", 0);
  EXPECT_TRUE(SpinRun::Place(*ui_, SpinRun::Slot::Soul, Info("Soul_Downy")->m_iItemCode));
  EXPECT_FALSE(SpinRun::Place(*ui_, SpinRun::Slot::Thread, Info("thread_1")->m_iItemCode));
  EXPECT_EQ(Count("Soul_Downy"), 1);
  EXPECT_EQ(Count("thread_1"), 0);
}

TEST_F(SpinningTest, ASpecialThreadIsNeverSpunAgain) {
  Own("spethread_1", 3);
  EXPECT_FALSE(SpinRun::Place(*ui_, SpinRun::Slot::Thread, Info("spethread_1")->m_iItemCode));
}

TEST_F(SpinningTest, ARunByHandFinishesOnAFullGaugeAndIsCollectedOnce) {
  Own("Soul_Downy", 1);
  Own("thread_1", 1);
  PlaceBoth();
  // One turn of 100 fills the gauge, and without a helper that is what ends the run.
  SpinRun::Turn(*ui_, 100);
  ASSERT_TRUE(ui_->Reward_Shown());
  EXPECT_TRUE(hall_->HALL_OPEN()) << "the end of the run opens the hall again";
  // The offer of the ad is left aside: the plain take.
  ui_->Take_Normal();
  EXPECT_EQ(Count("spethread_1"), 1);
  EXPECT_EQ(Count("Soul_Downy"), 0);
  EXPECT_EQ(Count("thread_1"), 0);
  // Nothing is left to collect, so a second call must not hand out the product or raise the saved
  // count again.
  SpinRun::Collect(*ui_);
  EXPECT_EQ(Count("spethread_1"), 1);
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("SpinnCount"), "1");
}

TEST_F(SpinningTest, ADroppedRunByHandOrLeavingTheAreaReopensTheHallAndTheStrip) {
  Own("Soul_Downy", 2);
  Own("thread_1", 2);
  PlaceBoth();
  // The first turn closes the hall and holds the strip, so each way out of the run has to release
  // both.
  SpinRun::Turn(*ui_, 1);
  ASSERT_FALSE(hall_->HALL_OPEN());
  ASSERT_FALSE(game::AreaManager::instance()->MOVEABLE());
  SpinRun::Remove(*ui_, SpinRun::Slot::Soul);
  EXPECT_TRUE(hall_->HALL_OPEN());
  EXPECT_TRUE(game::AreaManager::instance()->MOVEABLE());

  PlaceBoth();
  SpinRun::Turn(*ui_, 1);
  ASSERT_FALSE(hall_->HALL_OPEN());
  area_->UnSelect_Area();
  EXPECT_TRUE(hall_->HALL_OPEN());
  EXPECT_TRUE(game::AreaManager::instance()->MOVEABLE());
}

TEST_F(SpinningTest, AHelperOfExactlyFiveEndsTheSingleItemWithNothingLeftAndGoesBack) {
  Own("Soul_Downy", 1);
  Own("thread_1", 1);
  Doll("13", 5);
  PlaceBoth();
  ASSERT_TRUE(SpinRun::Start_Helper(*ui_, "13", 1));
  // 5 - 5 = 0 does not mean gone: the doll is parked with 0 hit points. Its old key 13 is free
  // meanwhile and is not kept for its return.
  EXPECT_EQ(Hp(UI_Spinning::m_spinDollCode), 0);
  EXPECT_TRUE(game::DollShelf::IsFree("13"));
  area_->Forced_Complete();
  Step(3);
  ASSERT_TRUE(ui_->Reward_Shown());
  ui_->Take_Normal();
  EXPECT_EQ(Hp("11"), 0) << "back on the first free key";
  EXPECT_FALSE(game::SpinDolls::IsParked(UI_Spinning::m_spinDollCode));
}

TEST_F(SpinningTest, OnlySpecialSetDollsHelpAndEachItemCostsFiveHitPoints) {
  Own("Soul_Downy", 3);
  Own("thread_1", 3);
  Doll("11", 100, kPink);
  Doll("12", 10);
  PlaceBoth();
  EXPECT_FALSE(SpinRun::Start_Helper(*ui_, "11", 1)) << "no set doll";
  // One pair is already in the run, so 3 items need 2 more, which are there; the 15 hit points are
  // not. 4 items would need 3 more pairs with 2 in stock.
  EXPECT_FALSE(SpinRun::Start_Helper(*ui_, "12", 3)) << "10 hit points do not pay for 3 items";
  EXPECT_FALSE(SpinRun::Start_Helper(*ui_, "12", 4)) << "nor is there material for 4";
  EXPECT_EQ(Count("Soul_Downy"), 2);
  ASSERT_TRUE(SpinRun::Start_Helper(*ui_, "12", 2));
  EXPECT_EQ(Hp(UI_Spinning::m_spinDollCode), 0);
  EXPECT_EQ(Count("Soul_Downy"), 1);
  EXPECT_EQ(Count("thread_1"), 1);
  EXPECT_FLOAT_EQ(area_->TIME(), 1200.0f);
}

TEST_F(SpinningTest, StoppingALongerRunPaysWhatIsFinishedAndRefundsTheRest) {
  Own("Soul_Downy", 3);
  Own("thread_1", 3);
  Doll("11", 100);
  Doll("12", 100, kPink);
  PlaceBoth();
  ASSERT_TRUE(SpinRun::Start_Helper(*ui_, "11", 3));
  ASSERT_TRUE(SpinRun::Add_Buff(*ui_, "12"));
  // Both dolls pay for all 3 items in advance: 3 * 5 = 15 and 3 * 2 = 6.
  EXPECT_EQ(Hp(UI_Spinning::m_spinDollCode), 85);
  EXPECT_EQ(Hp(UI_Spinning::m_buffDollCode), 94);
  EXPECT_NEAR(area_->TIME(), 1080.0f, 1.0f);
  // 1 of 3 finished: 2 pairs back, the helper 10 hit points, the buff doll 4.
  area_->TIME(1000.0f);
  // Brings the finished count in line with the time just set: (1800 - 1000) / 600, cut to 1. The
  // measure is the full 600 seconds an item, also with a buff doll in the run.
  area_->Refresh_TakeCount();
  ASSERT_EQ(area_->TAKE_COUNT(), 1);
  ASSERT_TRUE(SpinRun::Stop(*ui_));
  EXPECT_EQ(Count("spethread_1"), 1);
  EXPECT_EQ(Count("Soul_Downy"), 2);
  EXPECT_EQ(Count("thread_1"), 2);
  EXPECT_EQ(Hp("11"), 95);
  EXPECT_EQ(Hp("12"), 98);
  EXPECT_FALSE(SpinEndScheduled()) << "a stopped run has no notice";
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("Spinn"), "");
}

TEST_F(SpinningTest, StoppingTheHelperOfASingleItemLeavesTheItemToTheHand) {
  Own("Soul_Downy", 1);
  Own("thread_1", 1);
  Doll("11", 50);
  PlaceBoth();
  ASSERT_TRUE(SpinRun::Start_Helper(*ui_, "11", 1));
  ASSERT_TRUE(SpinEndScheduled());
  // With a single item, stopping sends the helper back and keeps the run, which goes on by hand; a
  // longer run is ended by the same call.
  ASSERT_TRUE(SpinRun::Stop(*ui_));
  EXPECT_EQ(Hp("11"), 45) << "back without a refund";
  EXPECT_FALSE(SpinEndScheduled());
  EXPECT_FALSE(ui_->IsAuto());
  EXPECT_TRUE(ui_->IsSpinning());
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("Spinn"), "/8031,8004/False/1");
  EXPECT_EQ(Count("Soul_Downy"), 0) << "the pair stays with the run";
}

TEST_F(SpinningTest, ABuffDollMovesTheNoticeToTheShortenedEnd) {
  Own("Soul_Downy", 3);
  Own("thread_1", 3);
  Doll("11", 100);
  Doll("12", 100);
  PlaceBoth();
  ASSERT_TRUE(SpinRun::Start_Helper(*ui_, "11", 3));
  ASSERT_NEAR(SpinEndIn(), 1800.0, 2.0);
  ASSERT_TRUE(SpinRun::Add_Buff(*ui_, "12"));
  // 1800 * 0.6 = 1080. The earlier notice is replaced, so one stays scheduled and not two.
  EXPECT_NEAR(SpinEndIn(), 1080.0, 2.0);
  EXPECT_EQ(device_->scheduled().size(), 1u);
}

TEST_F(SpinningTest, AParkedDollComesBackByATapOnlyWithAFreeShelfKey) {
  game::SaveManager::instance()->Save_DollInfo(UI_Spinning::m_buffDollCode, "", kParts, kWhite, 40, false);
  // Every key is taken, so the doll has no place to go. The failed call must leave it parked with
  // its 40 hit points, or it would be lost.
  for (int slot = 1; slot <= game::DollShelf::kSlots; ++slot) Doll(game::DollShelf::Key(1, slot), -1, kPink);
  EXPECT_FALSE(SpinRun::Take_Back(*ui_, UI_Spinning::m_buffDollCode));
  EXPECT_EQ(Hp(UI_Spinning::m_buffDollCode), 40);
  game::DollShelf::Free("15");
  EXPECT_TRUE(SpinRun::Take_Back(*ui_, UI_Spinning::m_buffDollCode));
  EXPECT_EQ(Hp("15"), 40);
  EXPECT_FALSE(game::SpinDolls::IsParked(UI_Spinning::m_buffDollCode));
}

TEST_F(SpinningTest, AWornHelperFinishesAtOnceForFreeAndAnExhaustedOneBlocksTheWheel) {
  Own("Soul_Downy", 2);
  Own("thread_1", 2);
  // Saved under the helper's code before any material is placed, so placing the pair finds a
  // helper waiting. 3 hit points cannot pay for an item, so the run is automatic, takes no time
  // and costs nothing.
  game::SaveManager::instance()->Save_DollInfo(UI_Spinning::m_spinDollCode, "", kParts, kWhite, 3, false);
  PlaceBoth();
  EXPECT_TRUE(ui_->IsAuto());
  Step(3);
  EXPECT_TRUE(ui_->Reward_Shown());
  EXPECT_EQ(Hp(UI_Spinning::m_spinDollCode), 3);
  ui_->Take_Normal();
  EXPECT_EQ(Hp("11"), 3);

  // Kept parked at 0 because every shelf key is taken: the wheel waits.
  for (int slot = 1; slot <= game::DollShelf::kSlots; ++slot) Doll(game::DollShelf::Key(1, slot), -1, kPink);
  game::SaveManager::instance()->Save_DollInfo(UI_Spinning::m_spinDollCode, "", kParts, kWhite, 0, false);
  // Both materials are accepted, but a parked helper with 0 hit points keeps the run from
  // starting, by hand as well as automatic.
  PlaceBoth();
  EXPECT_FALSE(ui_->IsSpinning());
  EXPECT_FALSE(ui_->IsAuto());
}

TEST_F(SpinningTest, WithEveryShelfKeyTakenTheHelperCannotStopAndStaysParkedAtCollection) {
  Own("Soul_Downy", 2);
  Own("thread_1", 2);
  Doll("11", 100);
  PlaceBoth();
  ASSERT_TRUE(SpinRun::Start_Helper(*ui_, "11", 2));
  // Parking the helper freed key 11, and this fills it again. Stop needs a free key to put the
  // doll back, so it refuses and the run stays automatic.
  for (int slot = 1; slot <= game::DollShelf::kSlots; ++slot) Doll(game::DollShelf::Key(1, slot), -1, kPink);
  EXPECT_FALSE(SpinRun::Stop(*ui_));
  EXPECT_TRUE(ui_->IsAuto());
  area_->Forced_Complete();
  Step(3);
  ASSERT_TRUE(ui_->Reward_Shown());
  SpinRun::Collect(*ui_);
  EXPECT_EQ(Count("spethread_1"), 2);
  // 100 - 2 * 5 = 90. The product is handed out even though the doll has to stay.
  EXPECT_EQ(Hp(UI_Spinning::m_spinDollCode), 90);
}

TEST_F(SpinningTest, TheCountdownShowsTheTimeLeftLessTwoSeconds) {
  struct Case {
    float left;
    const char* shown;
  };
  // The text shows one second less than the time left, with fractions cut: 61 shows 1:00 and 10.5
  // shows 0:09. It stops at 0:01, even for a negative time.
  const Case cases[] = {{600.0f, "9:59"}, {61.0f, "1:00"}, {60.0f, "0:59"}, {10.5f, "0:09"}, {2.0f, "0:01"}, {-5.0f, "0:01"}};
  ui_->gameObject()->SetActive(true);
  for (const Case& c : cases) {
    area_->Update_Text(c.left);
    EXPECT_EQ(ui_->m_timerText->text, c.shown) << c.left;
  }
}

TEST_F(SpinningTest, RegainingFocusReloadsTheRunOnlyWhileTheScreenIsShown) {
  game::SaveManager::instance()->Save_GeneralInfo(
      "Spinn", SpinRecord::Text(game::TimeManager::Calculate_DestTime(900.0f), 8031, 8004, true, 2));
  // Memory says 300 and the save says 900, so the time afterwards tells whether the record was
  // read.
  area_->TIME(300.0f);
  ui_->gameObject()->SetActive(false);
  area_->OnApplicationFocus(true);
  Step(3);
  EXPECT_LT(area_->TIME(), 301.0f) << "the countdown in memory goes on";
  ui_->gameObject()->SetActive(true);
  area_->OnApplicationFocus(true);
  Step(3);
  EXPECT_NEAR(area_->TIME(), 900.0f, 2.0f);
  EXPECT_EQ(ui_->COUNT(), 2);
}

// ---- the content ----

TEST_F(SpinningTest, EverySpinnableThreadHasItsSpecialThreadAndSoulsExist) {
  game::ItemManager* items = game::ItemManager::instance();
  int threads = 0;
  for (int code : items->Get_ItemCodes_By_SubCategory("thread", false)) {
    game::ItemManager::ItemInfo* thread = items->Get_ItemInfo(code);
    if (thread->m_strSubInfo != "normal") continue;
    ++threads;
    EXPECT_GT(UI_Spinning::Product_Of(code), 0) << thread->m_strVariableName;
  }
  // Without this the test would pass with no normal thread among the items at all.
  EXPECT_GT(threads, 0);
  EXPECT_FALSE(items->Get_ItemCodes_By_SubCategory("Soul", false).empty());
}

}  // namespace
