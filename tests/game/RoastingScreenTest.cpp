// The roasting screen and area on one scene: the saved record, the end handled once, the quality
// gauge's steps and grades, the hall's open flag around a hand roast, the graded state kept across a
// restart, the count chooser's limits and the machine's endurance, stop and top-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Recorder.h"
#include "game/core/TimeManager.h"
#include "game/kitchen/SetCount_EventTrigger.h"
#include "game/online/MoPubManager.h"
#include "game/kitchen/RoastingTimer.h"
#include "tests/game/RecordedCalls.h"
#include "tests/game/RoastingFixture.h"

namespace {

using game::Area_Roasting;
using Grade = game::RoastingGuage::Grade;

// Adds nothing to the fixture but a suite name. SetUp runs again for each test, while the rows of
// a loop inside one test share a scene, so each row has to set the stock, endurance or flags it
// depends on.
class RoastingScreenTest : public RoastingFixture {};

TEST_F(RoastingScreenTest, TheRecordReadsEachPartOnlyWhenItIsThere) {
  struct Case {
    const char* record;
    int code;
    const char* end;
    bool isAuto;
    int count;
  };
  // The parts are item code, end time, machine flag and count. A code without an end time reads as
  // 0, and a missing flag or count as false or 0. Text that is no number gives 0, and the flag is
  // case-sensitive: "True" counts, "true" does not.
  const Case cases[] = {{"1201/20261227090000/False/3", 1201, "20261227090000", false, 3},
                        {"1202/20261227090000/True/40", 1202, "20261227090000", true, 40},
                        {"1201/20261227090000", 1201, "20261227090000", false, 0},
                        {"1201", 0, "", false, 0},
                        {"", 0, "", false, 0},
                        {"-1/-1/True/-1", -1, "-1", true, -1},
                        {"x/20261227090000/true/y", 0, "20261227090000", false, 0}};
  for (const Case& c : cases) {
    // The readers take no argument and look the record up in the save, so it has to be written
    // before they are called.
    game::SaveManager::instance()->Save_GeneralInfo(Area_Roasting::kRecordKey, c.record);
    EXPECT_EQ(Area_Roasting::Get_ItemCode_FromData(), c.code) << c.record;
    EXPECT_EQ(Area_Roasting::Get_Time_FromData(), c.end) << c.record;
    EXPECT_EQ(Area_Roasting::Get_IsAuto_FromData(), c.isAuto) << c.record;
    EXPECT_EQ(Area_Roasting::Get_ItemCount_FromData(), c.count) << c.record;
  }
}

TEST_F(RoastingScreenTest, AStartedRoastIsSavedAsItsEndTimeAndTheRawItemsAreTaken) {
  Own("GreenTea_Leaf", 3);
  Choose("GreenTea_Leaf", 2);
  roasting_->OnClick_GameStart();
  EXPECT_TRUE(roasting_->IsRoasting());
  EXPECT_EQ(Count("GreenTea_Leaf"), 1);
  // The record holds the moment the roast ends, not the seconds left, which is why the expected
  // text is built from the area's current time.
  EXPECT_EQ(General(Area_Roasting::kRecordKey),
            Area_Roasting::Record_Text(Code("GreenTea_Leaf"), game::TimeManager::Calculate_DestTime(area_->TIME()), 2, false));
  EXPECT_FLOAT_EQ(area_->TIME(), 30.0f);  // the row's hand duration
  EXPECT_FLOAT_EQ(roasting_->m_roastingGuage->m_decreaseGuageAmout, 4.0f);
}

TEST_F(RoastingScreenTest, TheEndIsHandledOnceAndAgainAfterARestore) {
  Own("GreenTea_Leaf", 1);
  Choose("GreenTea_Leaf", 1);
  roasting_->OnClick_GameStart();
  // Cleared after the start, so the counts below cover only what the end of the roast calls.
  engine::Recorder::Get().Clear();
  Finish();
  // The time stays run out during these frames, so an end handled on every frame would push the
  // count above 1.
  Step(5);
  EXPECT_EQ(engine::Recorder::Get().Count("UI_Main", "Init_EventWidget"), 1);
  EXPECT_EQ(recorded::Args(engine::Recorder::Get().Last("UI_Main", "Init_EventWidget")),
            (std::vector<std::string>{"RoastedTea_Leaf_icon", "Tea_Roasting"}));
  EXPECT_FALSE(roasting_->IsRoasting());
  EXPECT_TRUE(roasting_->m_rewardIcon->activeSelf());
  // A restore of a roast whose end time has passed ends it once more.
  area_->Save_RoastingData(Code("GreenTea_Leaf"), game::TimeManager::Calculate_DestTime(-5.0f), 1, false);
  // LoadData turns the saved end time, five seconds in the past, into a negative time left. The
  // frames after it must treat that as an end not yet handled, which brings the count to 2.
  area_->LoadData();
  EXPECT_LT(area_->TIME(), 0.0f);
  Step(3);
  EXPECT_EQ(engine::Recorder::Get().Count("UI_Main", "Init_EventWidget"), 2);
}

TEST_F(RoastingScreenTest, ForcedCompleteOnlyShortensARunningRoast) {
  // The -4 row matters most: a roast already past its end keeps its negative time and is not
  // lifted back to zero. No frame runs in between, so the values compare directly.
  const float cases[] = {12.0f, 0.0f, -4.0f};
  for (float seconds : cases) {
    area_->TIME(seconds);
    area_->Forced_Complete();
    EXPECT_FLOAT_EQ(area_->TIME(), seconds > 0.0f ? 0.0f : seconds) << seconds;
  }
}

TEST_F(RoastingScreenTest, GaugeStepsOvershootOnceThenClamp) {
  game::RoastingGuage* gauge = roasting_->m_roastingGuage;
  gauge->m_increaseGuageAmount = 2.0f;
  gauge->InitGuage(99.5f);
  // The limit is checked before the step, not after it: 99.5 is below 100, so the full 2 is added
  // and the gauge stands at 101.5. Only the next call finds it past the limit and sets 100.
  gauge->Increase();
  EXPECT_FLOAT_EQ(gauge->m_currentGuage, 101.5f);
  gauge->Increase();
  EXPECT_FLOAT_EQ(gauge->m_currentGuage, 100.0f);
  gauge->m_decreaseGuageAmout = 1.0f;
  // Falling works the same way at the lower end, but with an amount of 1 a call takes only 0.1:
  // 0.05 becomes -0.05, and the next call sets 0.
  gauge->InitGuage(0.05f);
  gauge->Decrease();
  EXPECT_NEAR(gauge->m_currentGuage, -0.05f, 1e-6f);
  gauge->Decrease();
  EXPECT_FLOAT_EQ(gauge->m_currentGuage, 0.0f);
}

TEST_F(RoastingScreenTest, GradesAreStrictlyAboveTheirThresholds) {
  game::RoastingGuage* gauge = roasting_->m_roastingGuage;
  // The first entry is the bar for SUCCESS and the second the bar for NORMAL. Exactly 70 is
  // therefore only NORMAL and exactly 40 is FAIL, and a level of 0 is FAIL too, though it is not
  // above the third entry.
  gauge->m_section = {70, 40, 0};
  struct Case {
    float level;
    Grade grade;
  };
  const Case cases[] = {{100.0f, Grade::SUCCESS}, {70.5f, Grade::SUCCESS}, {70.0f, Grade::NORMAL},
                        {40.5f, Grade::NORMAL},   {40.0f, Grade::FAIL},    {0.0f, Grade::FAIL}};
  for (const Case& c : cases) {
    gauge->InitGuage(c.level);
    EXPECT_EQ(gauge->GetGrade(), c.grade) << c.level;
  }
}

TEST_F(RoastingScreenTest, AHandRoastClosesTheHallAndItsEndGivesBackTheSignsFlag) {
  // Both starting values are needed: an end that simply opened the hall would pass with true
  // alone, and one that left it closed would pass with false alone.
  for (bool openBefore : {true, false}) {
    Own("GreenTea_Leaf", 1);
    hall_->HALL_OPEN(openBefore);
    Choose("GreenTea_Leaf", 1);
    roasting_->OnClick_GameStart();
    EXPECT_FALSE(hall_->HALL_OPEN());
    EXPECT_FALSE(game::AreaManager::instance()->MOVEABLE());
    EXPECT_EQ(Toasts().back(), game::PopupManager::instance()->GetOutputContext("toast_0172"));
    Finish();
    EXPECT_EQ(hall_->HALL_OPEN(), openBefore);
    EXPECT_TRUE(game::AreaManager::instance()->MOVEABLE());
    // Clears the finished roast, whose reward was not collected, before the next pass chooses and
    // starts again.
    roasting_->Reset_Game();
  }
}

TEST_F(RoastingScreenTest, AMachineRoastLeavesTheHallAsTheSignSetIt) {
  OwnMachine(1000);
  Own("GreenTea_Leaf", 1);
  // The hall starts closed so that an end which opened it regardless would show.
  hall_->HALL_OPEN(false);
  Choose("GreenTea_Leaf", 1);
  roasting_->OnClick_GameStart();
  // Without the machine in use this would only repeat the hand roast case above.
  ASSERT_TRUE(roasting_->IsAuto());
  Finish();
  EXPECT_FALSE(hall_->HALL_OPEN());
}

// A restart between the grade roll and the grant grants the rolled count and never rolls again.
TEST_F(RoastingScreenTest, ARestartAfterTheGradeRollGrantsWithoutASecondRoll) {
  Own("GreenTea_Leaf", 3);
  Choose("GreenTea_Leaf", 3);
  roasting_->OnClick_GameStart();
  Finish();
  // A full gauge grades as SUCCESS, so the multiplier really depends on the roll: 3 items become
  // 3, 6 or 9.
  roasting_->m_roastingGuage->InitGuage(100.0f);
  // A seed whose second roll offers the doubling ad, so the grant waits on its popup.
  uint32_t seed = 1;
  for (;; ++seed) {
    engine::Random::InitState(seed);
    // This draw is thrown away because it stands for the multiplier roll; the next one decides
    // whether the ad is offered.
    engine::Random::Range(0, 100);
    if (engine::Random::Range(0, 100) < game::UI_Roasting::m_getFromAD) break;
  }
  // The search has used up both draws of the seed it found, so the generator is set back for
  // OnClick_Reward to draw the same two.
  engine::Random::InitState(seed);
  roasting_->OnClick_Reward();
  const int rolled = area_->ITEM_COUNT();
  ASSERT_TRUE(rolled == 3 || rolled == 6 || rolled == 9) << rolled;
  ASSERT_EQ(Popup()->m_code, "simplepopup23");
  ASSERT_TRUE(area_->Is_Graded());
  EXPECT_EQ(Count("RoastedTea_Leaf"), 0);
  // The popup is still unanswered here, so nothing has been granted. Relaunch also replaces
  // roasting_ and area_, and what the new area knows can only come from the save.
  Relaunch();
  EXPECT_TRUE(area_->Is_Graded());
  EXPECT_EQ(area_->ITEM_COUNT(), rolled);
  EXPECT_LT(area_->TIME(), 0.0f);
  roasting_->Init(area_->TIME(), area_->ITEM_CODE(), area_->ITEM_COUNT(), area_->IsAuto());
  // The first roll logged its own "graded" line. Dropping it makes a count of 0 below mean that
  // the second click did not roll.
  engine::Log::ClearRecent();
  roasting_->OnClick_Reward();
  EXPECT_EQ(Logged("graded"), 0);
  EXPECT_EQ(Count("RoastedTea_Leaf"), rolled);
  // The record goes once the items are granted; until then it is what lets a restart resume.
  EXPECT_EQ(General(Area_Roasting::kRecordKey), "");
  EXPECT_FALSE(area_->Is_Graded());
}

TEST_F(RoastingScreenTest, TheCountStaysWithinTheLimitTheItemsAndTheEndurance) {
  struct Case {
    bool machine;
    int endurance;
    int owned;
    int count;
    bool plusShown;
  };
  // By hand the limit is 5 or the items owned. With the machine, plus shows only while endurance
  // is strictly above 15 times the next count: going from 2 to 3 needs more than 45, so 45 hides
  // it and 46 shows it. With 1000, 66 items need 990 and 67 would need 1005. The hand rows come
  // first because no row takes the machine away again.
  const Case cases[] = {{false, 0, 10, 5, false},  {false, 0, 10, 4, true},  {false, 0, 3, 3, false},
                        {true, 45, 10, 2, false},  {true, 46, 10, 2, true},   {true, 1000, 200, 65, true},  {true, 1000, 200, 66, false}};
  for (const Case& c : cases) {
    if (c.machine) OwnMachine(c.endurance);
    Own("GreenTea_Leaf", c.owned);
    Choose("GreenTea_Leaf", c.count);
    EXPECT_EQ(roasting_->m_setCountText->m_trigger_right->activeSelf(), c.plusShown) << c.machine << " " << c.endurance << " " << c.count;
    roasting_->Set_Count_Reset();
  }
}

TEST_F(RoastingScreenTest, TheMachineStartAsksForARepairWhenItIsTooWorn) {
  struct Case {
    int endurance;
    int count;
    const char* popup;
  };
  // An item wears 15, so 14 is too little for one and 44 too little for three, which need 45. An
  // endurance of 0 has its own popup.
  const Case cases[] = {{0, 1, "simplepopup33"}, {14, 1, "simplepopup38"}, {44, 3, "simplepopup38"}};
  for (const Case& c : cases) {
    OwnMachine(c.endurance);
    Own("GreenTea_Leaf", 5);
    roasting_->m_itemAddButton->Select_Threat(Code("GreenTea_Leaf"));
    // Written directly, since with 44 left the chooser hides plus at a count of 2.
    roasting_->m_setCountText->m_count = c.count;
    roasting_->OnClick_GameStart();
    ASSERT_NE(Popup(), nullptr) << c.endurance;
    EXPECT_EQ(Popup()->m_code, c.popup);
    EXPECT_FALSE(roasting_->IsRoasting());
    // A refused start must cost nothing, neither endurance nor raw items.
    EXPECT_EQ(Endurance(), c.endurance);
    EXPECT_EQ(Count("GreenTea_Leaf"), 5);
    Popup()->OnLeftButtonClick();
  }
}

TEST_F(RoastingScreenTest, AMachineRoastWearsTheMachineAndTakesAMinuteAnItem) {
  OwnMachine(1000);
  Own("GreenTea_Leaf", 10);
  Choose("GreenTea_Leaf", 10);
  roasting_->OnClick_GameStart();
  // 10 items at 15 each take 150 off 1000, and at 60 s each they last 600 s. Unlike a hand roast,
  // the player may still leave the area.
  EXPECT_EQ(Endurance(), 850);
  EXPECT_FLOAT_EQ(area_->TIME(), 600.0f);
  EXPECT_TRUE(area_->IsAuto());
  EXPECT_TRUE(game::AreaManager::instance()->MOVEABLE());
}

TEST_F(RoastingScreenTest, StoppingAMachineRoastGrantsWhatIsDoneAndGivesTheRestBack) {
  struct Case {
    float elapsed;
    int done;
  };
  const Case cases[] = {{150.0f, 2}, {59.0f, 0}, {600.5f, 10}};
  for (const Case& c : cases) {
    OwnMachine(1000);
    Own("GreenTea_Leaf", 10);
    Own("RoastedTea_Leaf", 0);
    Choose("GreenTea_Leaf", 10);
    roasting_->OnClick_GameStart();
    // Sets the clock as if that much had passed, and no frame runs before the stop, so the area
    // cannot handle the end first. The 600.5 row leaves -0.5 s and must still give exactly 10.
    area_->TIME(600.0f - c.elapsed);
    roasting_->StopAndTake_Item();
    EXPECT_EQ(Count("RoastedTea_Leaf"), c.done) << c.elapsed;
    EXPECT_EQ(Count("GreenTea_Leaf"), 10 - c.done) << c.elapsed;
    // The start took 150, and each unfinished item returns 15: with 2 done that is 850 + 120 =
    // 970.
    EXPECT_EQ(Endurance(), 850 + 15 * (10 - c.done)) << c.elapsed;
    EXPECT_EQ(General(Area_Roasting::kRecordKey), "");
    EXPECT_FALSE(roasting_->IsRoasting());
  }
}

TEST_F(RoastingScreenTest, AShopPurchaseTopsTheMachineUpNeverPastItsMaximum) {
  struct Case {
    int endurance;
    int after;
  };
  // A purchase adds 900 and stops at 1000: 50 becomes 950, while 500 would reach 1400 and is cut.
  const Case cases[] = {{50, 950}, {100, 1000}, {500, 1000}, {1000, 1000}};
  for (const Case& c : cases) {
    OwnMachine(c.endurance);
    roasting_->Refresh_Init();
    EXPECT_EQ(Endurance(), c.after) << c.endurance;
    EXPECT_TRUE(roasting_->m_machine->IsUse());
  }
}

TEST_F(RoastingScreenTest, BuyingTheMachinePaysItsShopPriceAndSwitchesItOn) {
  game::ItemManager::instance()->Dollar(50000 + 5);
  roasting_->Buy_Machine();
  EXPECT_EQ(game::ItemManager::instance()->Dollar(), 5);
  EXPECT_EQ(Count("machine_roast"), 1);
  EXPECT_EQ(Endurance(), 1000);
  EXPECT_TRUE(roasting_->m_machine->gameObject()->activeSelf());
  EXPECT_FALSE(roasting_->ButtonUpgrade()->activeSelf());
  EXPECT_TRUE(roasting_->IsAuto());
  game::ItemManager::instance()->Dollar(10);
  // Taken away first, so that a count of 0 after the second try proves the purchase was refused
  // for lack of money.
  Own("machine_roast", 0);
  roasting_->Buy_Machine();
  EXPECT_EQ(Count("machine_roast"), 0);
  EXPECT_EQ(Toasts().back(), game::PopupManager::instance()->GetOutputContext("toast_0001"));
}

TEST_F(RoastingScreenTest, RepairCostsHeartsByWearAndFillsTheMachine) {
  struct Case {
    int endurance;
    int hearts;
    int heartsAfter;
    int enduranceAfter;
  };
  // Prices follow the wear: 10 hearts at 0, 2 at 700, none at 1000. One heart short changes
  // neither the hearts nor the endurance.
  const Case cases[] = {{0, 10, 0, 1000}, {0, 9, 9, 0}, {700, 2, 0, 1000}, {700, 1, 1, 700}, {1000, 5, 5, 1000}};
  for (const Case& c : cases) {
    OwnMachine(c.endurance);
    game::ItemManager::instance()->Heart(c.hearts);
    roasting_->Repair_Machine();
    EXPECT_EQ(game::ItemManager::instance()->Heart(), c.heartsAfter) << c.endurance << " " << c.hearts;
    EXPECT_EQ(Endurance(), c.enduranceAfter) << c.endurance << " " << c.hearts;
  }
}

TEST_F(RoastingScreenTest, TheDoublingAdDoublesOnlyWhenItIsWatched) {
  for (bool watched : {true, false}) {
    Own("GreenTea_Leaf", 2);
    Own("RoastedTea_Leaf", 0);
    Choose("GreenTea_Leaf", 2);
    roasting_->OnClick_GameStart();
    Finish();
    // Differs from the 2 items chosen, so the result shows that the grant uses this count: 6 when
    // the ad is watched, and still the plain 3 when it is not.
    roasting_->m_count = 3;
    game::MoPubManager::instance()->m_isAdSuccess = watched;
    roasting_->Show_AD_TakeDouble();
    Step(2);
    EXPECT_EQ(Count("RoastedTea_Leaf"), watched ? 6 : 3) << watched;
    EXPECT_EQ(General(Area_Roasting::kRecordKey), "");
  }
}

// A burnt roast: the ad roasts the same raw items again without taking them twice; giving up loses them.
TEST_F(RoastingScreenTest, AFailedRoastIsRepeatedByTheAdOrGivenUp) {
  Own("GreenTea_Leaf", 2);
  Choose("GreenTea_Leaf", 2);
  roasting_->OnClick_GameStart();
  Finish();
  // A level this low grades as FAIL, which brings up the popup offering another try.
  roasting_->m_roastingGuage->InitGuage(10.0f);
  roasting_->OnClick_Reward();
  ASSERT_EQ(Popup()->m_code, "simplepopup37");
  game::MoPubManager::instance()->m_isAdSuccess = true;
  Popup()->OnLeftButtonClick();
  Step(2);
  EXPECT_TRUE(roasting_->IsRoasting());
  EXPECT_EQ(area_->ITEM_COUNT(), 2);
  // Both leaves went at the first start, so the repeat has to run with none in stock.
  EXPECT_EQ(Count("GreenTea_Leaf"), 0);
  Finish();
  roasting_->m_roastingGuage->InitGuage(10.0f);
  roasting_->OnClick_Reward();
  ASSERT_EQ(Popup()->m_code, "simplepopup37");
  // The left button took the ad; the right one gives up, which clears the record and the reward
  // icon and returns no leaves.
  Popup()->OnRightButtonClick();
  EXPECT_EQ(Count("GreenTea_Leaf"), 0);
  EXPECT_EQ(Count("RoastedTea_Leaf"), 0);
  EXPECT_EQ(General(Area_Roasting::kRecordKey), "");
  EXPECT_FALSE(roasting_->m_rewardIcon->activeSelf());
}

TEST_F(RoastingScreenTest, HoldingPlusRepeatsFromSevenTenthsOfASecond) {
  struct Case {
    int frames;  // of 1/60 s held
    int count;
  };
  // A short press counts once on release; a hold counts at 0.7 s and every 0.1 s after, not on release.
  const Case cases[] = {{6, 2}, {40, 2}, {43, 2}, {63, 5}};
  for (const Case& c : cases) {
    OwnMachine(1000);
    // Stock and endurance are far above what the longest hold reaches, so neither limit stops the
    // count.
    Own("GreenTea_Leaf", 100);
    Choose("GreenTea_Leaf", 1);
    auto* plus = roasting_->m_setCountText->m_trigger_right->GetComponent<game::SetCount_EventTrigger>();
    ASSERT_NE(plus, nullptr);
    engine::PointerEventData press;
    plus->OnPointerDown(press);
    // 40 frames are 0.67 s, still a short press. 43 are 0.72 s: one repeat and nothing on release,
    // so also 2. 63 are 1.05 s, with repeats at 0.7, 0.8, 0.9 and 1.0, taking the count from 1 to
    // 5.
    Step(c.frames);
    plus->OnPointerUp(press);
    EXPECT_EQ(roasting_->m_setCountText->Get_Count(), c.count) << c.frames;
    roasting_->Set_Count_Reset();
  }
}

}  // namespace
