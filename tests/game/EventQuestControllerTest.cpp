/*
 * Runs the daily chain of event quests on a clock set by hand. Table rows go through the quest
 * manager into the controller, which keeps those of the current event, orders them by their
 * Require and makes one the running quest. Reports raise the count in that quest's saved record,
 * and Clear_Quest claims it at its target and moves to the next. The running code and the time the
 * chain was drawn are saved under the event's key, so a later start can resume the chain or find
 * it expired.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "DataBaseTestFixture.h"
#include "engine/core/Log.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/quest/EventQuestController.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopManager.h"

namespace {

using game::EventQuestController;
using game::MileageShopManager;
using game::questData;
using game::QuestManager;
using game::SaveManager;
using namespace std::chrono;

// Two teas, so that a serve report can name the drawn tea or the wrong one.
constexpr const char* kItems = R"({
  "3101": {"IsUse": 1, "ItemCode": 3101, "VariableName": "Greentea_1", "Category": "Tea", "SubCategory": "tea", "SubInfo": "", "KorName": "Greentea_1", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 0, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": 0, "ShopType": ""},
  "3102": {"IsUse": 1, "ItemCode": 3102, "VariableName": "Blacktea_1", "Category": "Tea", "SubCategory": "tea", "SubInfo": "", "KorName": "Blacktea_1", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 0, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": 0, "ShopType": ""}
})";

constexpr const char* kServeTea = "AnyServe/{해금된 완성차}";

// An empty string as the only Require makes a first quest. The count is passed as text, which lets
// the test of bad rows hand in one that is no number.
questData Row(const std::string& code, const std::string& kind, std::vector<std::string> require,
              const std::string& need, const std::string& count) {
  questData row;
  row.code = code;
  row.kind = kind;
  row.owner = "tutoman";
  row.require = std::move(require);
  row.needitem = {need};
  row.needitemcount = {count};
  return row;
}

class EventQuestControllerTest : public tables_test::DataBaseTestFixture {
 protected:
  void SetUp() override {
    DataBaseTestFixture::SetUp();
    PutTable("JsonItemData.json", kItems);
    // Korean time on the device: local days and game days agree.
    engine_->clock().SetZoneOffsetMinutes(9 * 60);
    engine_->clock().Set(sys_days{year{2026} / July / 10} + hours{3});  // 12:00 local
    quests_ = QuestManager::instance();
    save_ = SaveManager::instance();
    mileage_ = MileageShopManager::instance();
    // Both fields must be set before Start: m_isEvent lets a chain run at all, and SUMMER picks
    // the SummerEventQuest rows and the 2026_SUMMER prefix of the saved keys.
    mileage_->m_isEvent = true;
    mileage_->m_type = MileageShopManager::MileageShop_Type::SUMMER;
  }
  // One first quest, then a wash quest, then a serve quest; a Halloween row that this event leaves out.
  void Start(std::vector<questData> rows = {}) {
    if (rows.empty()) {
      rows = {Row("EQuest_0101", "SummerEventQuest", {""}, "Login", "1"),
              Row("EQuest_0102", "SummerEventQuest", {"EQuest_0101"}, "icon_wash", "2"),
              Row("EQuest_0103", "SummerEventQuest", {"EQuest_0102"}, kServeTea, "1"),
              Row("EQuest_0201", "HalloweenEventQuest", {""}, "Login", "1")};
    }
    // The rows have to be loaded first, because Init_EventQuestController picks the event's quests
    // from them and then resumes the saved chain or draws a new one.
    quests_->Load_JsonRows(rows);
    quests_->Init_EventQuestController();
  }
  EventQuestController& Chain() { return quests_->EventQuestController(); }
  // Folds the chain's state into one text to compare: none without a current quest, otherwise its
  // code with claimable or running.
  std::string Running() const {
    const EventQuestController& chain = quests_->EventQuestController();
    return chain.Get_CurrentEventQuest() ? chain.CurrentQuestCode() + (chain.Is_CurrentQuestClear() ? " claimable" : " running")
                                         : "none";
  }
  // Reads the saved record, not the controller; -1 means no record or no counter, which differs
  // from a count of 0.
  int Count(const std::string& code) {
    const auto record = save_->Get_QuestInfo(code);
    return record && record->m_iCurrentCount ? record->m_iCurrentCount->front() : -1;
  }
  int Complete(const std::string& code) {
    const auto record = save_->Get_QuestInfo(code);
    return record ? record->m_iCompleteCount : -1;
  }

  QuestManager* quests_ = nullptr;
  SaveManager* save_ = nullptr;
  MileageShopManager* mileage_ = nullptr;
};

// ---- the chain ----

TEST_F(EventQuestControllerTest, AChainIsDrawnFromTheFirstQuestAndClaimsWalkItToItsEnd) {
  Start();
  EXPECT_EQ(Chain().m_eventQuestDict.count("EQuest_0201"), 0u) << "a row of another event";
  // The Login report of the new chain reaches the first quest's target of 1.
  EXPECT_EQ(Running(), "EQuest_0101 claimable");
  // The running quest is already out of the queue, which holds only what comes after it.
  EXPECT_EQ(Chain().QuestQueue(), (std::deque<std::string>{"EQuest_0102", "EQuest_0103"}));
  EXPECT_EQ(save_->Get_GeneralInfo("2026_SUMMER_QuestCode"), "EQuest_0101");
  EXPECT_EQ(save_->Get_GeneralInfo("2026_SUMMER_QuestTime"), "20260710120000");

  ASSERT_TRUE(Chain().Clear_Quest());
  EXPECT_EQ(Complete("EQuest_0101"), 1);
  EXPECT_EQ(Running(), "EQuest_0102 running");
  EXPECT_EQ(save_->Get_GeneralInfo("2026_SUMMER_QuestCode"), "EQuest_0102");
  EXPECT_FALSE(Chain().Clear_Quest()) << "a quest short of its target is not claimed";
  EXPECT_EQ(Running(), "EQuest_0102 running");

  Chain().SetCondition_CurrentEventQuest("icon_wash", 1);
  Chain().SetCondition_CurrentEventQuest("icon_wash", 1);
  ASSERT_TRUE(Chain().Clear_Quest());
  save_->Save_GeneralInfo("EQuest_0103", "3101");  // no hall here to draw a tea
  // RandomItemCode() takes the 3101 saved under the quest's own code as the drawn tea, so the
  // report matches.
  Chain().SetCondition_CurrentEventQuest_Item(kServeTea, Chain().RandomItemCode(), 1);
  ASSERT_TRUE(Chain().Clear_Quest());
  // The last claim ends the chain until the next reset; the saved code still names the last quest.
  EXPECT_EQ(Running(), "none");
  EXPECT_FALSE(Chain().Is_CurrentQuestClear());
  EXPECT_FALSE(Chain().Clear_Quest());
  EXPECT_EQ(save_->Get_GeneralInfo("2026_SUMMER_QuestCode"), "EQuest_0103");
}

TEST_F(EventQuestControllerTest, AReportCountsOnlyForTheRunningQuestsConditionAndItsDrawnTea) {
  Start();
  ASSERT_TRUE(Chain().Clear_Quest());
  // The wrong condition, or a near one, counts nothing.
  for (const char* other : {"ShowAD", "icon_wash ", "Icon_wash", "Login"}) Chain().SetCondition_CurrentEventQuest(other, 1);
  // 0 and not -1: the wash quest has its record once it is running. Conditions are compared
  // exactly, so a trailing space or a capital is enough to miss.
  EXPECT_EQ(Count("EQuest_0102"), 0);
  Chain().SetCondition_CurrentEventQuest("icon_wash", 1);
  EXPECT_EQ(Count("EQuest_0102"), 1);
  EXPECT_EQ(Running(), "EQuest_0102 running");
  Chain().SetCondition_CurrentEventQuest("icon_wash", 1);
  EXPECT_EQ(Running(), "EQuest_0102 claimable");
  // At the target every further report counts again.
  Chain().SetCondition_CurrentEventQuest("icon_wash", 1);
  EXPECT_EQ(Count("EQuest_0102"), 3);
  ASSERT_TRUE(Chain().Clear_Quest());

  // The serve quest: before the page has drawn its tea nothing counts, then only that tea.
  EXPECT_EQ(Chain().m_randomItemCode, 0);
  Chain().SetCondition_CurrentEventQuest_Item(kServeTea, 3101, 1);
  EXPECT_EQ(Count("EQuest_0103"), 0);
  save_->Save_GeneralInfo("EQuest_0103", "3102");  // the tea saved for it by an earlier chain
  EXPECT_EQ(Chain().RandomItemCode(), 3102);
  Chain().SetCondition_CurrentEventQuest_Item(kServeTea, 3101, 1);
  EXPECT_EQ(Count("EQuest_0103"), 0);
  Chain().SetCondition_CurrentEventQuest_Item(kServeTea, 3102, 1);
  EXPECT_EQ(Running(), "EQuest_0103 claimable");
  ASSERT_TRUE(Chain().Clear_Quest());
  EXPECT_EQ(save_->Get_GeneralInfo("EQuest_0103"), "") << "the claim lets the drawn tea go";
  EXPECT_EQ(Chain().m_randomItemCode, 0);
}

TEST_F(EventQuestControllerTest, WithoutAnEventNothingRunsAndReportsChangeNothing) {
  // Has to come before Start, which goes by this flag when it builds the chain.
  mileage_->m_isEvent = false;
  Start();
  EXPECT_TRUE(Chain().m_eventQuestDict.empty());
  EXPECT_EQ(Running(), "none");
  Chain().SetCondition_CurrentEventQuest("Login", 1);
  Chain().SetCondition_CurrentEventQuest_Item(kServeTea, 3101, 1);
  // Not even a record is made, so the Login report left no trace in the save.
  EXPECT_FALSE(save_->Get_QuestInfo("EQuest_0101"));
  EXPECT_FALSE(Chain().Clear_Quest());
}

TEST_F(EventQuestControllerTest, ANewChainDoesNotInheritTheReachedFlagsOfTheOneBefore) {
  Start();
  ASSERT_TRUE(Chain().Clear_Quest());
  Chain().SetCondition_CurrentEventQuest("icon_wash", 1);
  Chain().SetCondition_CurrentEventQuest("icon_wash", 1);
  ASSERT_EQ(Running(), "EQuest_0102 claimable");
  // The day ends with the wash quest reached but not claimed.
  Chain().Reset_Quest();
  // The reset starts over at the first quest, which its Login report makes claimable at once, and
  // puts the saved counts and completions back to 0. The reached flag must go too: a true left
  // over for EQuest_0102 would make it claimable right after the first claim.
  EXPECT_EQ(Running(), "EQuest_0101 claimable");
  EXPECT_EQ(Count("EQuest_0102"), 0);
  EXPECT_EQ(Complete("EQuest_0101"), 0);
  ASSERT_TRUE(Chain().Clear_Quest());
  EXPECT_EQ(Running(), "EQuest_0102 running") << "claimable with no washes of its own";
  EXPECT_FALSE(Chain().Clear_Quest());
}

TEST_F(EventQuestControllerTest, AQueuedQuestBecomingTheRunningOneTakesTheFlagOfItsOwnRecord) {
  Start();
  // A flag left true for a queued quest (as an earlier chain of the run would leave it).
  Chain().m_clearData["EQuest_0102"] = true;
  // The claim moves on to EQuest_0102 and takes its flag from the record, 0 of 2 washes, over the
  // true set by hand.
  ASSERT_TRUE(Chain().Clear_Quest());
  EXPECT_EQ(Running(), "EQuest_0102 running");
}

// ---- start-up: restore and expiry ----

TEST_F(EventQuestControllerTest, AStartOnTheSameGameDayKeepsTheRunningQuestAndItsCount) {
  Start();
  ASSERT_TRUE(Chain().Clear_Quest());
  Chain().SetCondition_CurrentEventQuest("icon_wash", 1);
  // A later start of the same day (the chain component is made again by the scene).
  engine_->clock().Shift(hours{5});
  // Emptying these fields stands in for a new component. The count of 1 lives in the save, so one
  // more wash reaches the target of 2.
  Chain().m_currentQuestCode.clear();
  Chain().m_clearData.clear();
  Chain().Set_EventQuestDict(quests_->QuestDataDic(), quests_->m_tableOrder);
  Chain().Set_EventQuestQueue();
  EXPECT_EQ(Running(), "EQuest_0102 running");
  EXPECT_EQ(Count("EQuest_0102"), 1);
  EXPECT_EQ(Chain().QuestQueue(), (std::deque<std::string>{"EQuest_0103"}));
  Chain().SetCondition_CurrentEventQuest("icon_wash", 1);
  EXPECT_EQ(Running(), "EQuest_0102 claimable");
}

TEST_F(EventQuestControllerTest, AStartFindsTheSavedChainExpiredOrUnreadableAndDrawsANewOne) {
  struct Case {
    const char* name;
    const char* savedCode;
    const char* savedTime;
    bool renewed;
  };
  // The local calendar day decides, not the hours gone by: 23:59:59 on the 9th is only some twelve
  // hours old at 12:00 on the 10th, yet expired. A time that can't be read, such as month 13 and
  // day 40, also renews the chain, but an empty one does not.
  const Case cases[] = {
      {"drawn today", "EQuest_0102", "20260710080000", false},
      {"drawn on the game day before", "EQuest_0102", "20260709235959", true},
      {"a time that is no date", "EQuest_0102", "2026x710080000", true},
      {"an impossible date", "EQuest_0102", "20261340000000", true},
      {"no time saved (never expired)", "EQuest_0102", "", false},
      {"a code that is no quest of this event", "MQuest_0001", "20260710080000", true},
      {"no code saved", "", "20260710080000", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    save_->Save_GeneralInfo("2026_SUMMER_QuestCode", c.savedCode);
    save_->Save_GeneralInfo("2026_SUMMER_QuestTime", c.savedTime);
    Start();
    EXPECT_EQ(Chain().CurrentQuestCode(), c.renewed ? "EQuest_0101" : "EQuest_0102");
    // A new chain is stamped with the current local time, while a resumed one keeps its old stamp,
    // even an empty one.
    EXPECT_EQ(save_->Get_GeneralInfo("2026_SUMMER_QuestTime"), c.renewed ? "20260710120000" : c.savedTime);
  }
}

TEST_F(EventQuestControllerTest, AnEventAcrossNewYearKeepsItsChainUnderItsStartYear) {
  // An event from 2026-12-20 to 2027-01-31, started on 2027-01-02 (11:00 local).
  engine_->clock().Set(sys_days{year{2027} / January / 2} + hours{2});
  mileage_->m_firstDay = "20261220";
  mileage_->m_lastDay = "20270131";
  // The key takes its year from m_firstDay, so the dates must be set before this call; the clock's
  // own year would give 2027.
  mileage_->Set_EventKey();
  ASSERT_EQ(mileage_->EventKey(), "2026_SUMMER");
  // An earlier build kept today's chain under the device's year: it is read over, not drawn again.
  save_->Save_GeneralInfo("2027_SUMMER_QuestCode", "EQuest_0102");
  save_->Save_GeneralInfo("2027_SUMMER_QuestTime", "20270102080000");
  Start();
  EXPECT_EQ(Chain().CurrentQuestCode(), "EQuest_0102");
  // The old code and time now stand under the start year's key. The time is carried over
  // unchanged, so the chain still expires by the day it was drawn.
  EXPECT_EQ(save_->Get_GeneralInfo("2026_SUMMER_QuestCode"), "EQuest_0102");
  EXPECT_EQ(save_->Get_GeneralInfo("2026_SUMMER_QuestTime"), "20270102080000");
}

TEST_F(EventQuestControllerTest, AStartAfterTheLastClaimOfTheDayKeepsTheChainEnded) {
  Start({Row("EQuest_0101", "SummerEventQuest", {""}, "Login", "1")});
  ASSERT_TRUE(Chain().Clear_Quest());
  ASSERT_EQ(Running(), "none");
  // Repeats the queue building of a start. The saved code still names EQuest_0101, whose record
  // says completed, so it must not run again.
  Chain().Set_EventQuestQueue();
  EXPECT_EQ(Running(), "none");
  EXPECT_EQ(Complete("EQuest_0101"), 1);
}

TEST_F(EventQuestControllerTest, BadRowsAreLoggedAndLeftOutAndTheRestStillRuns) {
  // EQuest_0102 and EQuest_0104 wait for each other and EQuest_0105 for a row that isn't in the
  // table, so behind the first quest only EQuest_0106 is left.
  Start({Row("EQuest_0101", "SummerEventQuest", {""}, "Login", "1"),
         Row("EQuest_0102", "SummerEventQuest", {"EQuest_0101", "EQuest_0104"}, "icon_wash", "1"),
         Row("EQuest_0104", "SummerEventQuest", {"EQuest_0102"}, "ShowAD", "1"),
         Row("EQuest_0105", "SummerEventQuest", {"EQuest_0999"}, "ShowAD", "1"),
         Row("EQuest_0106", "SummerEventQuest", {"EQuest_0101"}, "Go/Hall", "many")});
  EXPECT_TRUE(engine::Log::Contains("EQuest_0102 lies on a cycle"));
  EXPECT_TRUE(engine::Log::Contains("EQuest_0105 its Require names \"EQuest_0999\""));
  EXPECT_EQ(Chain().QuestQueue(), (std::deque<std::string>{"EQuest_0106"}));
  ASSERT_TRUE(Chain().Clear_Quest());
  // A target that is no number is 0: reached before any report.
  EXPECT_EQ(Running(), "EQuest_0106 claimable");
}

TEST_F(EventQuestControllerTest, NoFirstQuestLeavesTheChainEmpty) {
  // Each row requires the other, so no quest can open the chain and no code is saved.
  Start({Row("EQuest_0101", "SummerEventQuest", {"EQuest_0102"}, "Login", "1"),
         Row("EQuest_0102", "SummerEventQuest", {"EQuest_0101"}, "Login", "1")});
  EXPECT_EQ(Running(), "none");
  EXPECT_EQ(save_->Get_GeneralInfo("2026_SUMMER_QuestCode"), "");
}

// ---- the daily reset ----

TEST_F(EventQuestControllerTest, TheResetFallsOnOneSecondPastTheNextLocalMidnight) {
  const auto day = sys_days{year{2026} / July / 10};
  // One second to midnight and one past it make 2. Midnight itself belongs to the day it starts,
  // so a whole day is still ahead: 86400 + 1. Fractions of a second are kept.
  EXPECT_FLOAT_EQ(EventQuestController::SecondsToReset(day + hours{23} + minutes{59} + seconds{59}), 2.0f);
  EXPECT_FLOAT_EQ(EventQuestController::SecondsToReset(day), 86401.0f);
  EXPECT_FLOAT_EQ(EventQuestController::SecondsToReset(day + milliseconds{500}), 86400.5f);
}

TEST_F(EventQuestControllerTest, TheCountdownRunsOnGameTimeAndDrawsANewChainWhenItEnds) {
  Start();
  ASSERT_TRUE(Chain().Clear_Quest());
  Chain().SetCondition_CurrentEventQuest("icon_wash", 1);
  EXPECT_FLOAT_EQ(Chain().Time(), 12.0f * 3600.0f + 1.0f);
  game::TimeManager* time = game::TimeManager::instance();
  // The step is set by hand and is larger than the 0.4 seconds left, so a single Update that isn't
  // paused takes the countdown below zero.
  time->m_fDeltaTime = 0.5f;
  Chain().m_time = 0.4f;
  time->Pause();
  Chain().Update();
  EXPECT_FLOAT_EQ(Chain().Time(), 0.4f) << "paused game time holds the countdown";
  time->Resume();
  Chain().Update();
  // 0.4 - 0.5 = -0.1 ends the countdown, but that Update still leaves the chain alone; the next
  // one draws the new chain and starts a new countdown.
  EXPECT_EQ(Running(), "EQuest_0102 running") << "the countdown has only just run out";
  Chain().Update();
  EXPECT_EQ(Running(), "EQuest_0101 claimable");
  EXPECT_EQ(Count("EQuest_0102"), 0);
  EXPECT_GT(Chain().Time(), 0.0f);
}

}  // namespace
