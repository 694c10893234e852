// The store's clock: day numbers, the subscription kit's mails, the special shop's cool-downs and
// widget, the remote switch, the daily shop's day and the first top-up days.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Post.h"
#include "game/quest/QuestManager.h"
#include "tests/game/StoreFixture.h"

namespace {

// Tests reach the clock through the store singleton, so the clock they change is the one the store
// itself uses. Both kit items start with a count of 1, which lets a test see them being taken back
// as a fall to 0.
class StoreClockTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // The recorder is emptied after the managers have come up, so that counts and last calls read
    // by a test come from the test alone.
    engine::Recorder::Get().Clear();
    Item(92001, "kit_subscription", 1);
    Item(92002, "kit_subscription_IOS", 1);
  }
  game::StoreClock& Clock() { return store_->m_clock; }
  // The days for which kit mails were given, oldest state included. A test that runs several rows
  // clears kit_subscription_Mail before each one, or the mails of the row before would still be in
  // the list.
  std::vector<int> Mails() { return game::UI_Post::Kit_Days(); }
};

// The text must begin with eight digits, and whatever follows them is ignored. Too short a text
// gives -1, and so does one that is long enough but has a letter among the first eight, as in
// "2025x101000000".
TEST_F(StoreClockTest, ADayNumberIsTheFirstEightDigits) {
  struct Case {
    const char* text;
    int day;
  } cases[] = {{"", -1}, {"20241231235959", 20241231}, {"20250101", 20250101}, {"2025", -1}, {"2025x101000000", -1}};
  for (const Case& c : cases) EXPECT_EQ(game::StoreManager::Parse_Date(c.text), c.day) << c.text;
}

// The rows sit around the store's midnight, which is 15:00 UTC. 09:30 becomes 18:30 on the same
// day, 15:00 becomes exactly 00:00 of the 6th, and 18:00 on the 4th becomes 03:00 on the 5th.
TEST_F(StoreClockTest, TheStoreDayIsUtcPlusNineHours) {
  struct Case {
    const char* utc;
    int day;
  } cases[] = {{"20250105093000", 20250105}, {"20250105150000", 20250106}, {"20250104180000", 20250105}};
  for (const Case& c : cases) {
    SetClock(c.utc);
    // Start must follow SetClock, because m_today is worked out from the device clock at that
    // moment.
    Clock().Start();
    EXPECT_EQ(Clock().m_today, c.day) << c.utc;
  }
}

// The kit ends on the 20th, so it is running in every row and only the last paid day decides. Days
// are compared, not hours: 10:00 to 12:00 on the 5th pays nothing, while 23:00 on the 4th to 12:00
// on the 5th pays although only 13 hours have passed. An empty last paid time counts as not paid
// yet.
TEST_F(StoreClockTest, ARunningKitPaysOneMailForEachNewDayItSees) {
  struct Case {
    const char* lastPaid;
    const char* today;
    bool paid;
  } cases[] = {
      {"20250105100000", "20250105120000", false},
      {"20250104230000", "20250105120000", true},
      // Several days away still give one mail, for the day seen.
      {"20241220100000", "20250105120000", true},
      {"", "20250105120000", true},
  };
  for (const Case& c : cases) {
    // The mails, the end time and the last paid time are all written again for each row, since a
    // paying call changes what is saved.
    SetGeneral("kit_subscription_Mail", "");
    SetGeneral("kit_subscription", "20250120000000");
    SetGeneral("kit_subscription_Take", c.lastPaid);
    EXPECT_EQ(Clock().KitItemManage(c.today), c.paid) << c.lastPaid;
    // The mail carries the number of the day seen. After the gap from 20241220 there is still just
    // 20250105, with no entries for the days between.
    EXPECT_EQ(Mails(), c.paid ? std::vector<int>{20250105} : std::vector<int>{}) << c.lastPaid;
    // The same day never pays twice.
    EXPECT_FALSE(Clock().KitItemManage(c.today)) << c.lastPaid;
    EXPECT_EQ(Mails().size(), c.paid ? 1u : 0u) << c.lastPaid;
  }
}

// Once the end time has passed, the kit is removed whether or not a mail is due. Last paid on the
// 4th and seen on the 5th still gives the mail for the 5th, while last paid at 08:00 on the 5th
// gives none.
TEST_F(StoreClockTest, AnOverKitIsTakenBackWithALastMailOnlyForADayNotPaid) {
  struct Case {
    const char* end;
    const char* lastPaid;
    std::vector<int> mails;
  } cases[] = {
      {"20250101000000", "20250104100000", {20250105}},
      {"20250101000000", "20250105080000", {}},
      // An end time that cannot be read ends the kit, never keeps it for ever.
      {"not a time", "20250104100000", {20250105}},
      {"2025", "20250105080000", {}},
  };
  for (const Case& c : cases) {
    // The row before has taken both counts down to 0, so they are put back to 1 here.
    Info("kit_subscription")->m_iItemCount = 1;
    Info("kit_subscription_IOS")->m_iItemCount = 1;
    SetGeneral("kit_subscription_Mail", "");
    SetGeneral("kit_subscription", c.end);
    SetGeneral("kit_subscription_Take", c.lastPaid);
    // The result is false even in the rows where a last mail goes out, so for an ended kit the
    // return value does not tell whether something was paid. Only the mail list does.
    EXPECT_FALSE(Clock().KitItemManage("20250105120000")) << c.end;
    EXPECT_EQ(Mails(), c.mails) << c.end << " " << c.lastPaid;
    // The emptied end time marks that there is no kit any more. The second call below relies on
    // this and adds no further mail.
    EXPECT_EQ(General("kit_subscription"), "") << c.end;
    EXPECT_EQ(Info("kit_subscription")->m_iItemCount, 0) << c.end;
    EXPECT_EQ(Info("kit_subscription_IOS")->m_iItemCount, 0) << c.end;
    EXPECT_FALSE(Clock().KitItemManage("20250105120000"));
    EXPECT_EQ(Mails(), c.mails);
  }
}

// The clock starts on the 5th with that day already paid. 23:59:59 is still the 5th and changes
// nothing, and 00:00:01 is the 6th, which moves m_today and pays that day. The text is taken as
// store time, with no nine hours added, and a step of 0 seconds leaves the cool-downs where they
// are.
TEST_F(StoreClockTest, ADayChangeWhileRunningIsSeenOnTheCurrentTimeText) {
  SetGeneral("kit_subscription", "20250120000000");
  SetGeneral("kit_subscription_Take", "20250105100000");
  Clock().m_today = 20250105;
  Clock().Frame(0.0f, "20250105235959", nullptr);
  EXPECT_TRUE(Mails().empty());
  Clock().Frame(0.0f, "20250106000001", nullptr);
  EXPECT_EQ(Clock().m_today, 20250106);
  EXPECT_EQ(Mails(), std::vector<int>{20250106});
}

// Adds the main screen on which the widget appears. Only the special shop feature is open, so the
// features behind the other categories count as closed, which the silencing test depends on.
class StoreCoolTimeTest : public StoreClockTest {
 protected:
  void SetUp() override {
    StoreClockTest::SetUp();
    engine::GameObject* registry = engine::GameObject::Create("UIManager");
    // The UI_Main child is made before the UIManager component is added, so it is already in place
    // when the manager comes up.
    engine::GameObject::Create("UI_Main", registry)->AddComponent<game::UI_Main>();
    registry->AddComponent<game::UIManager>();
    game::QuestManager::instance()->m_openFeatures.clear();
    game::QuestManager::instance()->m_openFeatures.insert(game::QuestOpen::SPECIAL_SHOP);
  }
  void CoolAll(float seconds) {
    game::StoreClock& c = Clock();
    c.m_fCoolTime_Free = c.m_fCoolTime_Doll = c.m_fCoolTime_Harvest = c.m_fCoolTime_Tea = seconds;
  }
  // Counts from the start of the test, so the expected numbers add up: the second announcement is
  // seen as 2, not as 1.
  int Widgets() { return engine::Recorder::Get().Count("UI_Main", "Init_EventWidget"); }
};

// The free timer goes 1.0, 0.5, 0.0 over two frames. The third frame announces the shop and the
// fourth stays quiet, although the category is still ready.
TEST_F(StoreCoolTimeTest, AReadyCategoryAnnouncesTheShopOnceUntilAllCoolAgain) {
  CoolAll(10.0f);
  Clock().m_fCoolTime_Free = 1.0f;
  Clock().Frame(0.5f, "", nullptr);
  EXPECT_EQ(Widgets(), 0);
  Clock().Frame(0.5f, "", nullptr);  // free reaches 0 in this frame; ready from the next
  Clock().Frame(0.5f, "", nullptr);
  Clock().Frame(0.5f, "", nullptr);
  EXPECT_EQ(Widgets(), 1);
  EXPECT_EQ(engine::Recorder::Get().Last("UI_Main", "Init_EventWidget"), "icon_special_shop Doll_Create");
  CoolAll(10.0f);
  // This frame with all four timers running is what arms the widget again. Setting the tea timer
  // to 0 without it would leave the clock no frame in which everything was cooling.
  Clock().Frame(0.1f, "", nullptr);
  Clock().m_fCoolTime_Tea = 0.0f;
  Clock().Frame(0.1f, "", nullptr);
  EXPECT_EQ(Widgets(), 2);
}

// Each row makes one category ready whose feature is not open. That clears m_canWidget, and the
// widget then stays quiet even when the free category becomes ready after a full cool-down.
TEST_F(StoreCoolTimeTest, AReadyCategoryOfAClosedFeatureSilencesTheWidget) {
  struct Case {
    float* ready;
  } cases[] = {{&Clock().m_fCoolTime_Harvest}, {&Clock().m_fCoolTime_Doll}};
  for (const Case& c : cases) {
    // The row before leaves m_canWidget false, so both flags are set again. Otherwise the second
    // row would pass without its own category having done anything.
    Clock().m_canWidget = true;
    Clock().m_isFirst = true;
    CoolAll(10.0f);
    *c.ready = 0.0f;
    Clock().Frame(0.1f, "", nullptr);
    EXPECT_FALSE(Clock().m_canWidget);
    CoolAll(10.0f);
    Clock().Frame(0.1f, "", nullptr);
    Clock().m_fCoolTime_Free = 0.0f;
    Clock().Frame(0.1f, "", nullptr);
  }
  EXPECT_EQ(Widgets(), 0);
}

// Ready is stored as an end time equal to now. The saved text is the fixture's UTC time of
// 09:30:00, not the store's time nine hours later.
TEST_F(StoreCoolTimeTest, ResetMakesEveryCategoryReadyAndSavesIt) {
  CoolAll(100.0f);
  store_->Reset_Penguin();
  for (float cool : {store_->COOLTIME_FREE(), store_->COOLTIME_DOLL(), store_->COOLTIME_HARVEST(), store_->COOLTIME_TEA()})
    EXPECT_EQ(cool, 0.0f);
  for (const char* key : {"CoolTime_Free", "CoolTime_Harvest", "CoolTime_Doll", "CoolTime_Tea"}) EXPECT_EQ(General(key), "20250105093000") << key;
}

// What remains is the saved end minus the device's UTC time of 09:30. 10:30 leaves 3600 seconds,
// 09:00 gives -1800, which is kept below zero, not raised to 0, and an empty text gives 0.
TEST_F(StoreCoolTimeTest, CoolDownsComeBackFromTheirSavedEndTimes) {
  SetGeneral("CoolTime_Free", "20250105103000");
  SetGeneral("CoolTime_Doll", "20250105090000");
  SetGeneral("CoolTime_Harvest", "");
  Clock().Restore_CoolTimes();
  EXPECT_FLOAT_EQ(Clock().m_fCoolTime_Free, 3600.0f);
  EXPECT_FLOAT_EQ(Clock().m_fCoolTime_Doll, -1800.0f);
  EXPECT_FLOAT_EQ(Clock().m_fCoolTime_Harvest, 0.0f);
}

// Before any reply has come the answer is true, and asking also sends the vote request. A reply of
// 0 or 7 keeps the game going, and -1 stops it.
TEST_F(StoreClockTest, TheRemoteSwitchStopsTheGameOnlyAfterANegativeReply) {
  EXPECT_TRUE(store_->Is_IOS_Package_Server());
  EXPECT_EQ(engine::Recorder::Get().Last("ServerManager", "Get_Vote"), game::StoreClock::kVoteCode);
  struct Case {
    int reply;
    bool passes;
  } cases[] = {{0, true}, {7, true}, {-1, false}};
  for (const Case& c : cases) {
    store_->Recive_Count(game::StoreClock::kVoteCode, c.reply);
    EXPECT_EQ(store_->Is_IOS_Package_Server(), c.passes) << c.reply;
  }
}

// ---- the daily shop and the first top-up ----

class StoreDaysTest : public store_test::StoreFixture {
 protected:
  // The daily list holds just this one item, which starts with a count of 0.
  void SetUp() override {
    StoreFixture::SetUp();
    daily_ = Item(92101, "pack_daily_test");
    store_->m_dailyShopController.Init_ItemCodeList({92101});
  }
  game::ItemManager::ItemInfo* daily_ = nullptr;
};

// An empty saved day and the 4th both differ from the 5th, so the count goes back to 0. With the
// 5th already saved, the count stays at 1.
TEST_F(StoreDaysTest, ADailyItemIsSoldAgainOnceTheDailyTabOpensOnAnotherLocalDay) {
  struct Case {
    const char* saved;
    int countAfter;
  } cases[] = {{"", 0}, {"20250104", 0}, {"20250105", 1}};
  for (const Case& c : cases) {
    SetGeneral("Daily_Date", c.saved);
    daily_->m_iItemCount = 1;
    // Still refused even when the saved day is old: the count is cleared by opening the daily tab,
    // not by asking whether the item can be bought.
    EXPECT_FALSE(store_->Can_BuyDailyItem(92101));
    store_->ChangeSubCategory("package", "daily");
    EXPECT_EQ(daily_->m_iItemCount, c.countAfter) << c.saved;
    EXPECT_EQ(General("Daily_Date"), "20250105");
    EXPECT_EQ(store_->Can_BuyDailyItem(92101), c.countAfter == 0) << c.saved;
  }
  // Another tab leaves the day alone.
  SetGeneral("Daily_Date", "20250101");
  daily_->m_iItemCount = 1;
  store_->ChangeSubCategory("package", "starter");
  EXPECT_EQ(daily_->m_iItemCount, 1);
  EXPECT_FALSE(store_->Can_BuyDailyItem(99999));
}

// The saved text is split at its commas. "abc" and "0" are dropped and the two others keep their
// order, so the day count is 2, not 4.
TEST_F(StoreDaysTest, TheTopUpDaysReadBackOnlyPositiveNumbers) {
  SetGeneral("TopUpReward_day_Date", "20240105,abc,0,20240106");
  game::FirstTopupCheckController topUp;
  topUp.Init();
  EXPECT_EQ(topUp.m_dates, (std::vector<std::string>{"20240105", "20240106"}));
  EXPECT_EQ(topUp.Get_DateCount(), 2);
}

// No day is recorded before the first purchase, so Add_Today is refused at first. The purchase
// gives the day 0 reward and records the day itself, which is why Add_Today is refused again until
// the date changes. A second purchase gives nothing more.
TEST_F(StoreDaysTest, TheFirstPurchaseGivesDayZeroAndEachNewStoreDayIsRecorded) {
  game::FirstTopupCheckController& topUp = store_->FirstTopChekcer();
  EXPECT_FALSE(topUp.Add_Today());
  topUp.Buy_FirstItem();
  EXPECT_EQ(Info("TopUpReward_day0")->m_iItemCount, 1);
  EXPECT_EQ(topUp.m_dates, std::vector<std::string>{"20250105"});
  EXPECT_TRUE(topUp.m_needEvent);
  topUp.Buy_FirstItem();
  EXPECT_EQ(Info("TopUpReward_day0")->m_iItemCount, 1);
  EXPECT_FALSE(topUp.Add_Today());
  // 16:00 UTC is the next morning in the store's zone.
  SetClock("20250105160000");
  EXPECT_TRUE(topUp.Add_Today());
  EXPECT_EQ(General("TopUpReward_day_Date"), "20250105,20250106");
  EXPECT_EQ(game::FirstTopupCheckController::Ordinal(topUp.Get_DateCount()), "2일째");
}

// Only 1 to 3 have words of their own that follow the count. 0 and 4 fall back to the words for
// the first day.
TEST_F(StoreDaysTest, TheButtonNamesTheDayCountInThePlayersWords) {
  struct Case {
    int count;
    const char* text;
  } cases[] = {{0, "1일째"}, {1, "1일째"}, {2, "2일째"}, {3, "3일째"}, {4, "1일째"}};
  for (const Case& c : cases) EXPECT_EQ(game::FirstTopupCheckController::Ordinal(c.count), c.text) << c.count;
}

// The button shows while at least one of the four rewards has a count of 0. The popup asks for
// more: a recorded day and the day 0 reward already received. So {1, 1, 1, 0} with a date shows
// both, and {0, 1, 1, 1} with a date shows only the button.
TEST_F(StoreDaysTest, RewardsStayOnOfferWhileADayIsUnreceived) {
  struct Case {
    std::vector<int> owned;
    bool dates;
    bool button;
    bool popup;
  } cases[] = {
      {{1, 1, 1, 1}, true, false, false},
      {{1, 1, 1, 0}, true, true, true},
      {{1, 0, 0, 0}, false, true, false},
      {{0, 1, 1, 1}, true, true, false},
  };
  game::FirstTopupCheckController topUp;
  for (const Case& c : cases) {
    for (int day = 0; day < 4; ++day) Info("TopUpReward_day" + std::to_string(day))->m_iItemCount = c.owned[day];
    topUp.m_dates = c.dates ? std::vector<std::string>{"20250105"} : std::vector<std::string>{};
    EXPECT_EQ(topUp.CanDisplay(), c.button);
    EXPECT_EQ(topUp.CanDisplay_Popup(), c.popup);
  }
}

}  // namespace
