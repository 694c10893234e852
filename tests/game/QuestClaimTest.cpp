/*
 * Checks what a quest claim pays out and what it takes, against a small item table defined here.
 * The fixture installs that table and a fixed clock; a test then loads hand-built quest rows into
 * the QuestManager, sets the stock in the ItemManager, makes its claim and reads both singletons
 * back. GetReward is tested for payouts, ClearQuest for the needed items it removes, and
 * Claim_Quest for daily quests bound to a saved end time. Rows and stock must be set before a
 * claim, since a claim changes the purse, the stock and the loaded row itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "DataBaseTestFixture.h"
#include "engine/core/Engine.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/quest/ButtonQuest.h"
#include "game/quest/QuestClaim.h"
#include "game/quest/QuestManager.h"

namespace {

using game::ItemManager;
using game::QuestClaim;
using game::QuestManager;
using game::questData;
using namespace std::chrono;

// Money, hearts, one tea priced 12.50 and one material.
constexpr const char* kItems = R"({
  "101": {"IsUse": 1, "ItemCode": 101, "VariableName": "Dollar", "Category": "Currency", "SubCategory": "", "SubInfo": "", "KorName": "Dollar", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 0, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": 0, "ShopType": ""},
  "102": {"IsUse": 1, "ItemCode": 102, "VariableName": "Heart", "Category": "Currency", "SubCategory": "", "SubInfo": "", "KorName": "Heart", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 0, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": 0, "ShopType": ""},
  "3101": {"IsUse": 1, "ItemCode": 3101, "VariableName": "Greentea_1", "Category": "Tea", "SubCategory": "tea", "SubInfo": "", "KorName": "Greentea_1", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 1250, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": 0, "ShopType": ""},
  "1501": {"IsUse": 1, "ItemCode": 1501, "VariableName": "Coffee", "Category": "tea_mat", "SubCategory": "nontea", "SubInfo": "", "KorName": "Coffee", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 0, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": 0, "ShopType": ""},
  "1602": {"IsUse": 1, "ItemCode": 1602, "VariableName": "Cup_Middle_1", "Category": "Cup", "SubCategory": "cup", "SubInfo": "Middle", "KorName": "Cup_Middle_1", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 1500, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": 0, "ShopType": ""},
  "5001": {"IsUse": 1, "ItemCode": 5001, "VariableName": "machine_ice", "Category": "machine", "SubCategory": "machine", "SubInfo": "", "KorName": "machine_ice", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 20000, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": 0, "ShopType": ""}
})";

// Counts stay strings, as the loaded rows carry them, so a test can pass an empty count, a word in
// place of a number, or a list shorter than its items. Entries of an item list and its count list
// belong together by index. Without the last two arguments the quest asks for nothing.
questData Row(const std::string& code, const std::string& kind, std::vector<std::string> gain, std::vector<std::string> gainCounts,
              std::vector<std::string> need = {}, std::vector<std::string> needCounts = {}) {
  questData row;
  row.code = code;
  row.kind = kind;
  row.owner = "questman";
  row.questname = code;
  row.gainitem = std::move(gain);
  row.gainitemcount = std::move(gainCounts);
  row.needitem = std::move(need);
  row.needitemcount = std::move(needCounts);
  return row;
}

class QuestClaimTest : public tables_test::DataBaseTestFixture {
 protected:
  void SetUp() override {
    DataBaseTestFixture::SetUp();
    // The item table goes in before this fixture asks for the managers, so the names and prices
    // the tests use are the ones in kItems.
    PutTable("JsonItemData.json", kItems);
    engine_->clock().SetZoneOffsetMinutes(0);
    // Ten o'clock with a zone offset of zero: the daily quest test writes its end times as literal
    // stamps around this moment, so moving the clock or the zone would change which of them has
    // passed.
    engine_->clock().Set(sys_days{year{2026} / December / 28} + hours{10});
    quests_ = QuestManager::instance();
    items_ = ItemManager::instance();
  }
  void Stock(const std::string& name, int count) {
    ItemManager::ItemInfo* info = items_->Get_ItemInfo(name);
    // A fatal assertion leaves only this helper, not the calling test, so after an unknown name
    // the test runs on with that item's stock unset.
    ASSERT_NE(info, nullptr) << name;
    info->m_iItemCount = count;
  }
  // The lookup result is used unchecked, so the name must be one of the items in kItems.
  int Held(const std::string& name) { return items_->Get_ItemInfo(name)->m_iItemCount; }

  QuestManager* quests_ = nullptr;
  ItemManager* items_ = nullptr;
};

TEST_F(QuestClaimTest, RewardsPayTheirCountsWithHeartsCappedAndShortCountListsPayingOneEach) {
  struct Case {
    const char* what;
    std::vector<std::string> gain, counts;
    int dollar, heart, coffee;
    // The row's count list after the claim, which shows that the amounts really paid are written
    // back: a row of 35 hearts ends up holding 20.
    std::vector<std::string> countsAfter;
  };
  // Where the count list is too short, the counts it does have are dropped as well: Heart and
  // Coffee with the single count 3 pay 1 and 1, not 3 and 1. An unknown reward differs, since it
  // keeps its count of 4 in the row and does not disturb the 2 hearts after it.
  const std::vector<Case> cases = {
      {"hearts above the cap pay 20", {"Heart"}, {"35"}, 0, 20, 0, {"20"}},
      {"hearts below the cap pay in full", {"Heart"}, {"19"}, 0, 19, 0, {"19"}},
      // Gold is counted in hundredths, in the table as in the purse: "5025" pays 50.25.
      {"gold in hundredths", {"Dollar"}, {"5025"}, 5025, 0, 0, {"5025"}},
      {"a count list shorter than the rewards pays one of each", {"Heart", "Coffee"}, {"3"}, 0, 1, 1, {"1", "1"}},
      {"an empty count pays one", {"Coffee"}, {""}, 0, 0, 1, {"1"}},
      {"an unknown reward pays nothing", {"Nothing_1", "Heart"}, {"4", "2"}, 0, 2, 0, {"4", "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The row is loaded afresh for each case because the claim before it rewrote the counts; the
    // purse and the coffee stock are zeroed for the same reason, so the expected values are plain
    // totals.
    quests_->Load_JsonRows({Row("NQuest_0001", "NormalQuest", c.gain, c.counts)});
    items_->Dollar(0);
    items_->Heart(0);
    Stock("Coffee", 0);
    QuestClaim(*quests_).GetReward("NQuest_0001");
    EXPECT_EQ(items_->Dollar(), c.dollar);
    EXPECT_EQ(items_->Heart(), c.heart);
    EXPECT_EQ(Held("Coffee"), c.coffee);
    EXPECT_EQ(quests_->m_questDataDic["NQuest_0001"].gainitemcount, c.countsAfter);
  }
}

TEST_F(QuestClaimTest, FinishedTeaRewardsFollowTheRandomTeasPrice) {
  struct Case {
    const char* code;
    int count;
    int dollar;
  };
  // Price 1250: four times it, or one and a half times it per cup asked for.
  for (const Case& c : {Case{"RQuest_0002", 2, 5000}, Case{"RQuest_0005", 3, 5625}, Case{"RQuest_0008", 3, 0}}) {
    SCOPED_TRACE(c.code);
    // The reward count is a word, not a number, which makes the payout depend on the tea recorded
    // for the quest.
    quests_->Load_JsonRows({Row(c.code, "RepeatQuest", {"Dollar"}, {"완성"})});
    // 3101 is Greentea_1 in kItems. RQuest_0002 pays 4 x 1250 = 5000 whatever its 2 cups,
    // RQuest_0005 pays 1250 x 1.5 x 3 = 5625, and RQuest_0008 has no price rule and pays 0.
    quests_->Save_RandomItemInfo(c.code, 3101, c.count);
    items_->Dollar(0);
    QuestClaim(*quests_).GetReward(c.code);
    EXPECT_EQ(items_->Dollar(), c.dollar);
  }
}

TEST_F(QuestClaimTest, RewardCodesNameEachEntryOrZero) {
  quests_->Load_JsonRows({Row("NQuest_0001", "NormalQuest", {"Heart", "", "Nothing_1", "Coffee"}, {"1", "1", "1", "1"})});
  // The result keeps one place per reward, so an empty or unknown name becomes 0 instead of
  // shifting the codes after it. A quest that is not loaded gives an empty list. The extra
  // parentheses keep the macro from splitting the braces at their commas.
  EXPECT_EQ(QuestClaim(*quests_).GetRewardItemCode("NQuest_0001"), (std::vector<int>{102, 0, 0, 1501}));
  EXPECT_TRUE(QuestClaim(*quests_).GetRewardItemCode("NQuest_0404").empty());
}

TEST_F(QuestClaimTest, NeedsComeFromTheStockWhenItHoldsThemAndAreSkippedOtherwise) {
  quests_->Load_JsonRows({Row("NQuest_0001", "NormalQuest", {"Heart"}, {"1"}, {"Greentea_1", "Coffee", "Nothing_1"}, {"2", "3", "1"}),
                          Row("MQuest_0028", "MandatoryQuest", {"Heart"}, {"1"}, {"Greentea_1"}, {"1"})});
  // The tea covers its need (5 - 2 = 3) while the coffee is one short (2 of 3), so one claim shows
  // both outcomes, along with a name that is no item.
  Stock("Greentea_1", 5);
  Stock("Coffee", 2);
  QuestClaim(*quests_).ClearQuest("NQuest_0001");
  EXPECT_EQ(Held("Greentea_1"), 3);
  // Not enough in the stock and no tray to make it up: nothing is taken, and the claim goes on.
  EXPECT_EQ(Held("Coffee"), 2);
  // This main quest only shows what it asks for.
  QuestClaim(*quests_).ClearQuest("MQuest_0028");
  // The stock still holds 3 teas against a need of 1, so it is the quest's own rule, not a
  // shortage, that leaves them.
  EXPECT_EQ(Held("Greentea_1"), 3);
}

TEST_F(QuestClaimTest, EveryCountedNeedIsTakenAndANeedShownWithoutACountIsKept) {
  // A cup is taken like a tea; a machine a quest only asks to own carries no count and stays.
  quests_->Load_JsonRows({Row("MQuest_0003", "MandatoryQuest", {"Heart"}, {"1"}, {"Cup_Middle_1"}, {"1"}),
                          Row("MQuest_0013", "MandatoryQuest", {"Heart"}, {"1"}, {"machine_ice"}, {""}),
                          Row("RQuest_0016", "RepeatQuest", {"Heart"}, {"1"}, {"machine_ice", "Cup_Middle_1"}, {"1", "2"})});
  // The three claims share this stock and their order matters: cups go 4, 3, then 1, and the
  // machine stays at 1 until RQuest_0016 asks for it with a count.
  Stock("Cup_Middle_1", 4);
  Stock("machine_ice", 1);
  QuestClaim(*quests_).ClearQuest("MQuest_0003");
  EXPECT_EQ(Held("Cup_Middle_1"), 3);
  QuestClaim(*quests_).ClearQuest("MQuest_0013");
  EXPECT_EQ(Held("machine_ice"), 1);
  QuestClaim(*quests_).ClearQuest("RQuest_0016");
  EXPECT_EQ(Held("machine_ice"), 0);
  EXPECT_EQ(Held("Cup_Middle_1"), 1);
}

TEST_F(QuestClaimTest, ADailyQuestWhoseDayRanOutIsNotClaimedAndARunningOneIsPaidOnce) {
  quests_->Load_JsonRows({Row("DQuest_0601", "DailyQuest", {"Heart"}, {"5"})});
  game::SaveManager* save = game::SaveManager::instance();
  items_->Heart(0);
  quests_->m_currentDailyQuestCode = "DQuest_0601";
  // The goal is marked as met beforehand, so the end time alone decides whether the first claim is
  // refused.
  quests_->m_clearDatas["DQuest_0601"] = true;
  // One second before the fixture's clock, so the day has just run out. The later save moves the
  // end an hour past the clock, and that is all the test changes before the claim succeeds.
  save->Save_Quest("DQuest_0601", "20261228095959", QuestManager::kDailySlot, 0, std::nullopt, std::nullopt);
  EXPECT_FALSE(quests_->Claim_Quest("DQuest_0601"));
  EXPECT_EQ(items_->Heart(), 0);
  save->Save_Quest("DQuest_0601", "20261228110000", QuestManager::kDailySlot, 0, std::nullopt, std::nullopt);
  EXPECT_TRUE(quests_->Claim_Quest("DQuest_0601"));
  EXPECT_EQ(items_->Heart(), 5);
  EXPECT_FALSE(quests_->Claim_Quest("DQuest_0601"));
  EXPECT_EQ(items_->Heart(), 5);
  // The record is still found after the claim, with -1 as its number.
  EXPECT_EQ(save->Get_QuestInfo("DQuest_0601")->m_iNumber, -1);
}

// No fixture is needed, because TimerText is called without an object and works from the seconds
// alone.
TEST(ButtonQuestTimer, ShowsHoursMinutesAndSecondsTruncated) {
  struct Case {
    float seconds;
    const char* shown;
  };
  // 3725.5 is 3600 + 2 x 60 + 5.5, and the half second is dropped. 3599.99 must not round up to a
  // full hour, and 90000 shows that hours run past 24 instead of wrapping.
  for (const Case& c : {Case{3725.5f, "01:02:05"}, Case{59.9f, "00:00:59"}, Case{90000.0f, "25:00:00"}, Case{3599.99f, "00:59:59"}}) {
    EXPECT_EQ(game::ButtonQuest::TimerText(c.seconds), c.shown) << c.seconds;
  }
}

}  // namespace
