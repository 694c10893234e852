/*
 * Exercises how rows of the customer table become categories with a rate, a date and a quest, and
 * how a customer code is drawn from them. Each test writes a JSON table that the controller reads
 * into dictionaries shared by its static functions. A draw first settles on one of the categories
 * admitted now, by rate, and then on one of that category's codes. Admission compares the table's
 * date with the local day, so the clock and the zone are fixed before each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "DataBaseTestFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/hall/CustomerEnterController.h"
#include "game/quest/QuestManager.h"

namespace {

using game::CustomerEnterController;
using namespace std::chrono;

class HallEntryTest : public tables_test::DataBaseTestFixture {
 protected:
  // The base set-up runs first, because the clock is reached through engine_.
  void SetUp() override {
    DataBaseTestFixture::SetUp();
    // 2024-05-10 12:00 local (the zone is UTC).
    engine_->clock().SetZoneOffsetMinutes(0);
    engine_->clock().Set(sys_days{year{2024} / May / 10} + hours{12});
  }
  // Writes the table and reads it at once. A failed assertion here leaves only this helper, not
  // the calling test, as usual with ASSERT macros in a helper function.
  void Table(const std::string& json) {
    PutTable("JsonCustomerData.json", json);
    ASSERT_TRUE(CustomerEnterController::GetEnterDataFromJson());
  }
};

// Row 2 adds its code, but its rate of 5, its date and its quest are ignored because row 1 has
// already defined "basic". Row 3 repeats a listed code and changes nothing.
TEST_F(HallEntryTest, ACategoryIsDefinedByItsFirstRowAndCodesAreListedOnce) {
  Table(R"({
    "1": {"CustomerCode": "customer1", "Category": "basic", "CategoryRate": "60", "Date": "", "ConditionQuest": ""},
    "2": {"CustomerCode": "customer2", "Category": "basic", "CategoryRate": "5", "Date": "990101", "ConditionQuest": "Q"},
    "3": {"CustomerCode": "customer1", "Category": "basic", "CategoryRate": "60", "Date": "", "ConditionQuest": ""},
    "4": {"CustomerCode": "Animal_1", "Category": "animal", "CategoryRate": "x", "Date": "", "ConditionQuest": ""}})");
  // Reading again (the customer tables do at each creation) adds nothing.
  ASSERT_TRUE(CustomerEnterController::GetEnterDataFromJson());
  const auto* basic = CustomerEnterController::ConditionDict().Find("basic");
  ASSERT_NE(basic, nullptr);
  EXPECT_EQ(basic->m_rate, 60);
  EXPECT_EQ(basic->m_date, "");
  EXPECT_EQ(basic->m_conditionQuest, "");
  EXPECT_EQ(*CustomerEnterController::CustomerDict().Find("basic"), (std::vector<std::string>{"customer1", "customer2"}));
  EXPECT_EQ(CustomerEnterController::ConditionDict().Find("animal")->m_rate, 0);  // no number
}

TEST_F(HallEntryTest, AdmissionFollowsTheDateAndTheQuest) {
  game::QuestManager* quests = game::QuestManager::instance();
  // Dates are texts of year, month and day with two digits each, so "240510" is the day the clock
  // is set to.
  struct Case {
    const char* name;
    std::string date;
    std::string quest;
    bool questCleared;
    bool enters;  // quest check on
    bool viewed;  // quest check off
  };
  // With the quest check off only the date counts, so an uncleared Q1 with a past date can be
  // viewed but not entered. A quest without a date fails both ways, even when the quest is
  // cleared.
  const Case cases[] = {
      {"no condition", "", "", false, true, true},
      {"date reached today", "240510", "", false, true, true},
      {"date tomorrow", "240511", "", false, false, false},
      {"date not a number reads as 0", "soon", "", false, true, true},
      {"uncleared quest with a past date", "240101", "Q1", false, false, true},
      {"cleared quest with a past date", "240101", "Q1", true, true, true},
      {"quest without a date is never admitted", "", "Q1", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written for every case, since the quest manager is shared and would otherwise keep the
    // previous case's value.
    quests->m_clearDatas["Q1"] = c.questCleared;
    const game::CustomerEnterConditionData data{"cat", 10, c.date, c.quest};
    EXPECT_EQ(CustomerEnterController::Check_CanEnter(data, true), c.enters);
    EXPECT_EQ(CustomerEnterController::Check_CanEnter(data, false), c.viewed);
  }
}

TEST_F(HallEntryTest, TomorrowsCategoryEntersFromTomorrowByTheLocalDate) {
  Table(R"({
    "1": {"CustomerCode": "customer1", "Category": "later", "CategoryRate": "10", "Date": "240511", "ConditionQuest": ""}})");
  EXPECT_EQ(CustomerEnterController::Get_Customer(), "");
  EXPECT_FALSE(CustomerEnterController::Check_CanView("CUSTOMER1"));
  // 23:30 UTC on the 10th is already the 11th nine hours east.
  engine_->clock().Set(sys_days{year{2024} / May / 10} + hours{23} + minutes{30});
  // In the UTC zone it is still the 10th, one day short of "240511".
  EXPECT_FALSE(CustomerEnterController::Check_CanView("customer1"));
  // The instant stays the same and only the offset moves: 23:30 plus nine hours is 08:30 on the
  // 11th.
  engine_->clock().SetZoneOffsetMinutes(9 * 60);
  EXPECT_TRUE(CustomerEnterController::Check_CanView("customer1"));
  EXPECT_EQ(CustomerEnterController::Get_Customer(), "customer1");
}

// CategoryForRoll takes the roll as an argument, so the whole range can be walked without chance.
// The running sum of rates is 50 after "first" and 100 after "second", and a roll equal to the sum
// still belongs to that category. If the held rate of 40 counted, "second" would begin only after
// 90.
TEST_F(HallEntryTest, BoundaryRollsGoToTheEarlierCategory) {
  Table(R"({
    "1": {"CustomerCode": "customer1", "Category": "first", "CategoryRate": "50", "Date": "", "ConditionQuest": ""},
    "2": {"CustomerCode": "customer2", "Category": "held", "CategoryRate": "40", "Date": "991231", "ConditionQuest": ""},
    "3": {"CustomerCode": "customer3", "Category": "second", "CategoryRate": "50", "Date": "", "ConditionQuest": ""}})");
  // The held category takes no part: rolls 0..50 (51 of 100) are the first's, 51..99 the second's.
  int first = 0;
  for (int roll = 0; roll < 100; ++roll) {
    const std::string category = CustomerEnterController::CategoryForRoll(roll);
    ASSERT_TRUE(category == "first" || category == "second") << roll;
    if (category == "first") ++first;
  }
  EXPECT_EQ(first, 51);
  EXPECT_EQ(CustomerEnterController::CategoryForRoll(50), "first");
  EXPECT_EQ(CustomerEnterController::CategoryForRoll(51), "second");
}

// No roll above 0 fits within a rate of 0, so a lone admitted category must be taken whatever its
// rate. "locked" stays out because it has a quest but no date.
TEST_F(HallEntryTest, ASingleAdmittedCategoryIsAlwaysChosenEvenAtRateZero) {
  Table(R"({
    "1": {"CustomerCode": "customer4", "Category": "only", "CategoryRate": "0", "Date": "", "ConditionQuest": ""},
    "2": {"CustomerCode": "customer5", "Category": "only", "CategoryRate": "0", "Date": "", "ConditionQuest": ""},
    "3": {"CustomerCode": "customer6", "Category": "locked", "CategoryRate": "90", "Date": "", "ConditionQuest": "Q9"}})");
  std::map<std::string, int> drawn;
  for (int i = 0; i < 200; ++i) ++drawn[CustomerEnterController::Get_Customer()];
  // Checked before the lookups below, because operator[] on the map would add a missing code and
  // change the size.
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_GT(drawn["customer4"], 0);
  EXPECT_GT(drawn["customer5"], 0);
}

TEST_F(HallEntryTest, NoAdmittedCategoryOrNoTableDrawsNobody) {
  // Only writes the file, without the read that Table does, so the dictionaries are still empty at
  // the first draw.
  PutTable("JsonCustomerData.json", R"({
    "1": {"CustomerCode": "customer1", "Category": "later", "CategoryRate": "10", "Date": "991231", "ConditionQuest": ""}})");
  // The first draw loads the table itself.
  EXPECT_EQ(CustomerEnterController::Get_Customer(), "");
  EXPECT_TRUE(engine::Log::Contains("CustomerEnter: no category may enter now"));

  // The categories already read have to be dropped as well, so that the next draw tries to load
  // the table again.
  CustomerEnterController::Clear_EnterData();
  RemoveTable("JsonCustomerData.json");
  EXPECT_EQ(CustomerEnterController::Get_Customer(), "");
  EXPECT_TRUE(engine::Log::Contains("JsonCustomerData.json cannot be read"));
}

// The two spellings count as one code, because letter case is ignored. "open" would admit it, but
// the later row puts it in "future", whose date has not come, and that one decides.
TEST_F(HallEntryTest, ViewLooksAtTheLastCategoryListingTheCode) {
  Table(R"({
    "1": {"CustomerCode": "customer7", "Category": "open", "CategoryRate": "10", "Date": "", "ConditionQuest": ""},
    "2": {"CustomerCode": "Customer7", "Category": "future", "CategoryRate": "10", "Date": "991231", "ConditionQuest": ""}})");
  EXPECT_FALSE(CustomerEnterController::Check_CanView("customer7"));
  EXPECT_FALSE(CustomerEnterController::Check_CanView("nobody"));
}

}  // namespace
