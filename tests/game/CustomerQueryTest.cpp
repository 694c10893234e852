#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/LanguageManager.h"
#include "game/data/DataBaseManager.h"
#include "tests/game/DataBaseTestFixture.h"

namespace {

using game::DataBaseManager;
using Language = game::LanguageManager::Language;

class CustomerQueryTest : public tables_test::DataBaseTestFixture {
 protected:
  DataBaseManager* Db() {
    UseLanguage(Language::kor);
    return DataBaseManager::instance();
  }
};

TEST_F(CustomerQueryTest, CustomersAreTheViewableProfilesInTableOrderThenHana) {
  // customer6 is listed in other capitals under a reached date; customer8's date lies ahead;
  // customer9's condition names a quest without a date; the empty code is never listed; "hana"
  // comes from the table and once more at the end.
  EXPECT_EQ(Db()->Get_Customers(), (std::vector<std::string>{"customer6", "customer7", "hana", "hana"}));
}

TEST_F(CustomerQueryTest, CustomerLinesComeFromTheOwnTableThenTheCommonOne) {
  DataBaseManager* db = Db();
  struct Case {
    std::string customer;
    std::string item;
    std::string firstLine;
  };
  for (const Case& c : {Case{"CUSTOMER7", "1002", "c7_1"}, Case{"customer7", "hello", "common_3"},
                        Case{"QuestMan", "seat", "qm_1"}, Case{"customer8", "seat", "common_4"},
                        Case{"animal_1", "1001", "a1_1"}, Case{"someone", "1001", "common_1"},
                        Case{"customerCommon", "1001", "common_1"}}) {
    const DataBaseManager::CustomerLines& lines = db->Get_CustomerInfo(c.customer, c.item);
    ASSERT_FALSE(lines.empty()) << c.customer << " " << c.item;
    EXPECT_EQ(lines.begin()->second.m_strCode, c.firstLine) << c.customer << " " << c.item;
  }
  // The stored lines themselves, not a copy.
  EXPECT_EQ(&db->Get_CustomerInfo("customer7", "1002"), db->m_costomerDict7.Find("1002"));
}

TEST_F(CustomerQueryTest, AnItemNoLineTableHasGivesNoLinesAndALogLine) {
  DataBaseManager* db = Db();
  const DataBaseManager::CustomerLines* lines = nullptr;
  EXPECT_NO_THROW(lines = &db->Get_CustomerInfo("customer7", "9999"));
  EXPECT_TRUE(lines->empty());
  EXPECT_TRUE(engine::Log::Contains("no lines of customer7 about item 9999"));
}

TEST_F(CustomerQueryTest, TeaListsHoldTheNumericItemKeysOfTheCustomersTable) {
  DataBaseManager* db = Db();
  EXPECT_EQ(db->Get_CustomerTeaList("Customer7"), (std::vector<int>{1002, 1001}));
  // The quest man orders from the common table, although his lines are his own.
  EXPECT_EQ(db->Get_CustomerTeaList("questman"), (std::vector<int>{1001}));
  EXPECT_EQ(db->Get_CustomerInfo("questman", "1002").begin()->second.m_strCode, "qm_2");
  // Only talk lines with texts as item codes: no teas.
  EXPECT_TRUE(db->Get_CustomerTeaList("customer8").empty());
  EXPECT_EQ(db->Get_CustomerTeaList("Animal_1"), (std::vector<int>{1001}));
  EXPECT_EQ(db->Get_CustomerTeaList("nobody"), (std::vector<int>{1001}));
}

TEST_F(CustomerQueryTest, ProfilesAreFoundByTheirExactCode) {
  DataBaseManager* db = Db();
  EXPECT_EQ(db->Get_CustomerInfoData("customer7").namekor, "일곱");
  EXPECT_EQ(db->Get_CustomerInfoData("customer7").contextkorlong, "일곱 긴 소개");
  EXPECT_THROW(db->Get_CustomerInfoData("Customer7"), std::out_of_range);
  EXPECT_TRUE(engine::Log::Contains("no customer profile Customer7"));
}

}  // namespace
