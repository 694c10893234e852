/*
 * Checks how the post-process and adventure tables are read into DataBaseManager's dictionaries
 * and what its getters return. Each test goes through Db(), which sets the language before it asks
 * for the instance, so tables meant for the first load are put in place or removed before that
 * call. Post-process rows are split by category into separate dictionaries, and looking up a
 * missing code throws std::out_of_range. A bad row stops the load sequence at its table, and the
 * tests check what had been stored by then.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/LanguageManager.h"
#include "game/data/DataBaseManager.h"
#include "tests/game/DataBaseTestFixture.h"

namespace {

using game::DataBaseManager;
using Language = game::LanguageManager::Language;

class PostProcessTest : public tables_test::DataBaseTestFixture {
 protected:
  // The load has run by the time this returns, which is why LoadStoppedAt can be checked straight
  // after it.
  DataBaseManager* Db() {
    UseLanguage(Language::kor);
    return DataBaseManager::instance();
  }
};

TEST_F(PostProcessTest, RoastingRowsCarryRewardsTimesAndTint) {
  DataBaseManager* db = Db();
  DataBaseManager::PostProcessInfo& one = db->Get_RostingInfo(3001);
  EXPECT_EQ(one.m_iRewardCode, (std::vector<int>{3003}));
  EXPECT_EQ(one.m_Time, (std::vector<int>{30, 5}));
  EXPECT_EQ(one.m_colTint, "FF8800");
  EXPECT_EQ(one.m_strCategory, "Roasting");
  // A reward naming no item gives 0 in its place; an empty time piece 0, the length kept.
  DataBaseManager::PostProcessInfo& two = db->Get_RostingInfo(3002);
  EXPECT_EQ(two.m_iRewardCode, (std::vector<int>{3003, 0, 1001}));
  EXPECT_EQ(two.m_Time, (std::vector<int>{10, 0, 20}));
  EXPECT_EQ(db->Get_RoastingItemCode(), (std::vector<int>{3001, 3002}));
}

TEST_F(PostProcessTest, CategoriesAreExactAndKeysAreTheCellsAsWritten) {
  DataBaseManager* db = Db();
  EXPECT_EQ(db->Get_DryItemCode(), (std::vector<int>{3001}));
  EXPECT_EQ(db->Get_DryInfo(3001).m_iRewardCode, (std::vector<int>{3002}));
  // An empty item code is stored nowhere; "03003" is kept under its text.
  EXPECT_EQ(db->m_postProcessPlantDict.Keys(), (std::vector<std::string>{"1001", "03003"}));
  EXPECT_EQ(db->Get_PlantItemCode(), (std::vector<int>{1001, 3003}));
  // The row is stored under the text "03003", while the code list turns it into the number 3003.
  // Looking up 3003 searches for "3003", which is no key, so a code taken from the list can still
  // throw here.
  EXPECT_THROW(db->Get_PlantInfo(3003), std::out_of_range);
  // "dry" in lower case is no category.
  EXPECT_THROW(db->Get_DryInfo(3003), std::out_of_range);
}

TEST_F(PostProcessTest, ARepeatedItemOrABadNumberStopsTheSequence) {
  struct Case {
    const char* table;
    const char* log;
  };
  // In the third case a single bad piece, the "a" in "1,a", is enough to fail the row; the valid 1
  // before it does not save it.
  for (const Case& c :
       {Case{R"({"1": {"Category": "Dry", "ItemCode": "1", "Time": "1"}, "2": {"Category": "Dry", "ItemCode": "1"}})",
             "repeats the Dry item \"1\""},
        Case{R"({"1": {"Category": "Plant", "ItemCode": "x1", "Time": "1"}})", "ItemCode that is no whole number"},
        Case{R"({"1": {"Category": "Plant", "ItemCode": "1", "Time": "1,a"}})", "Time that is no whole number"}}) {
    // Each case needs a manager that has not loaded yet, so the fixture is taken down and set up
    // again inside the loop, the first round included.
    TearDown();
    SetUp();
    PutTable("JsonPostProcess.json", c.table);
    DataBaseManager* db = Db();
    EXPECT_EQ(db->LoadStoppedAt(), "JsonPostProcess.json") << c.log;
    EXPECT_TRUE(engine::Log::Contains(c.log)) << c.log;
    // The fixture's tables do contain adventures, so an empty dictionary here shows that the
    // sequence really stopped and did not just skip the bad table.
    EXPECT_TRUE(db->m_adventureDataDict.empty());
  }
}

TEST_F(PostProcessTest, TheDryingListReloadsOnlyWhileItsDictionaryIsEmpty) {
  // With the table gone, the first load leaves the drying dictionary empty, and that is the
  // condition under which Get_DryItemCode reads the table again. The later call then fills the
  // roasting list as well.
  RemoveTable("JsonPostProcess.json");
  DataBaseManager* db = Db();
  EXPECT_TRUE(db->Get_DryItemCode().empty());
  PutTables(tables_test::SmallTables());
  EXPECT_EQ(db->Get_DryItemCode(), (std::vector<int>{3001}));
  EXPECT_EQ(db->Get_RoastingItemCode(), (std::vector<int>{3001, 3002}));
  // Filled now: another change of the table is not read.
  PutTable("JsonPostProcess.json", R"({"1": {"Category": "Dry", "ItemCode": "7", "Time": "1"}})");
  EXPECT_EQ(db->Get_DryItemCode(), (std::vector<int>{3001}));
}

TEST_F(PostProcessTest, AdventuresKeepTheirCountsAsTexts) {
  DataBaseManager* db = Db();
  EXPECT_EQ(db->Get_AdventureCodes(), (std::vector<std::string>{"Adventure_doggy", "Adventure_kitty"}));
  game::AdventureData& doggy = db->Get_AdventureData("Adventure_doggy");
  EXPECT_EQ(doggy.gainitem1, "GreenTea");
  // The counts stay strings and are split into pieces. A missing count gives an empty list, as for
  // the third item below, and not a list holding one empty text.
  EXPECT_EQ(doggy.gainitem1count, (std::vector<std::string>{"2", "5"}));
  EXPECT_EQ(doggy.gainitem2count, (std::vector<std::string>{"1"}));
  EXPECT_TRUE(doggy.gainitem3count.empty());
  EXPECT_EQ(doggy.adventurename, "name_Adventure_doggy");
  EXPECT_EQ(doggy.time, "3600");
  EXPECT_EQ(doggy.note, "1");
  EXPECT_THROW(db->Get_AdventureData("Adventure_none"), std::out_of_range);
}

TEST_F(PostProcessTest, ARepeatedAdventureCodeStopsTheSequence) {
  PutTable("JsonAdventure.json", R"({"1": {"Code": "A"}, "2": {"Code": "A"}})");
  DataBaseManager* db = Db();
  EXPECT_EQ(db->LoadStoppedAt(), "JsonAdventure.json");
  // The first row was stored before the second one repeated its code, so a stopped load keeps what
  // it had already read.
  EXPECT_EQ(db->Get_AdventureCodes(), (std::vector<std::string>{"A"}));
}

}  // namespace
