/*
 * Checks how the shared tables are loaded into DataBaseManager in a fixed sequence and what is
 * left when that sequence stops early. A test changes the fixture's table files, starts the
 * manager through Start and then reads LoadStoppedAt, which is empty after a full run and
 * otherwise names the step that failed. Dictionaries filled before a stop keep their content, and
 * those of later steps stay empty, which is how the tests see the order. The last test does the
 * same with the shipped tables through the main scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "app/teashop/GameScenes.h"
#include "game/core/LanguageManager.h"
#include "game/data/DataBaseManager.h"
#include "game/data/OutputManager.h"
#include "game/hall/CustomerEnterController.h"
#include "game/store/BannerDatabaseController.h"
#include "tests/game/DataBaseTestFixture.h"

namespace {

using game::DataBaseManager;
using Language = game::LanguageManager::Language;

class DataBaseManagerTest : public tables_test::DataBaseTestFixture {
 protected:
  // Tables must be put or removed before this call, because the load has run by the time it
  // returns. The language is chosen first, as the story, profile and banner tables carry it in
  // their file names.
  DataBaseManager* Start() {
    UseLanguage(Language::kor);
    return DataBaseManager::instance();
  }
  // The keys of one item's lines, in stored order.
  static std::vector<std::string> LineKeys(const DataBaseManager::CustomerTable& table, const std::string& item) {
    const DataBaseManager::CustomerLines* lines = table.Find(item);
    return lines ? lines->Keys() : std::vector<std::string>{"<none>"};
  }
};

TEST_F(DataBaseManagerTest, TheFixtureSetLoadsToTheEnd) {
  DataBaseManager* db = Start();
  // An empty name means that no step stopped the sequence.
  EXPECT_EQ(db->LoadStoppedAt(), "");
  ASSERT_NE(db->BannerDatabase(), nullptr);
  // The banner controller sits on the same game object as the manager.
  EXPECT_EQ(db->BannerDatabase()->gameObject(), db->gameObject());
  ASSERT_NE(db->BannerDatabase()->m_bannerDataDict.Find("banner_spring"), nullptr);
  EXPECT_EQ(db->BannerDatabase()->m_bannerDataDict.Find("banner_spring")->m_bannerTextDatas.size(), 2u);
  EXPECT_EQ(db->DIC_WEBTOON().Keys(), (std::vector<std::string>{"Webtoon1_01", "Webtoon1_02"}));
  EXPECT_TRUE(db->DIC_HANA().ContainsKey("HanaStory_1_title"));
  // Five entry rows in four categories.
  EXPECT_EQ(game::CustomerEnterController::CustomerDict().Keys(),
            (std::vector<std::string>{"always", "dated", "later", "quest"}));
  EXPECT_EQ(*game::CustomerEnterController::CustomerDict().Find("always"),
            (std::vector<std::string>{"customer7", "hana"}));
}

TEST_F(DataBaseManagerTest, CustomerLinesAreNumberedOnlyWhenTheirOwnNumbersDoNotFit) {
  DataBaseManager* db = Start();
  // "3" and "7" become "1" and "2" in row order; "2" and "1" stay as they are.
  EXPECT_EQ(LineKeys(db->m_costomerDict7, "1002"), (std::vector<std::string>{"1", "2"}));
  // The renumbering follows row order, so the first row gets key "1" whatever number it had.
  EXPECT_EQ(db->m_costomerDict7.Find("1002")->Find("1")->m_strCode, "c7_1");
  // The numbers 2 and 1 cover a count of two between them, so they are kept and the stored order
  // stays that of the rows, unsorted.
  EXPECT_EQ(LineKeys(db->m_costomerDict7, "1001"), (std::vector<std::string>{"2", "1"}));
  // An empty number counts as 1 beside "1", so both keys stay.
  EXPECT_EQ(LineKeys(db->m_costomerDict6, "1001"), (std::vector<std::string>{"", "1"}));
  // A single line without a number is left alone as well, and its key is the empty string.
  EXPECT_EQ(LineKeys(db->m_costomerCommonDict, "hello"), (std::vector<std::string>{""}));
}

TEST_F(DataBaseManagerTest, CustomerRowsKeepTheirTableOrderAndTheFirstLineOfANumber) {
  DataBaseManager* db = Start();
  // An order line of a known tea is stored under its code; any other kind under the cell.
  EXPECT_EQ(db->m_costomerDict7.Keys(), (std::vector<std::string>{"1002", "1001", "GreenTea"}));
  // An order line naming no item keeps the name; the second line with the same number is dropped.
  EXPECT_EQ(LineKeys(db->m_costomerDict6, "UnknownTea"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(db->m_costomerDict6.Find("UnknownTea")->Find("1")->m_strCode, "c6_1");
  // Rows whose id holds "Story" are skipped; "story" in lower case is read.
  EXPECT_FALSE(db->m_costomerCommonDict.ContainsKey("story_upper"));
  EXPECT_TRUE(db->m_costomerCommonDict.ContainsKey("story_lower"));
}

TEST_F(DataBaseManagerTest, LineTextsAreResolvedOrKeptAsCodes) {
  DataBaseManager* db = Start();
  EXPECT_EQ(db->m_costomerDict7.Find("1002")->Find("1")->m_strContext, "홍차 한 잔 부탁해요");
  // A line whose code has no text shows the code itself, so it is still found and can be
  // displayed.
  EXPECT_EQ(db->m_costomerDict7.Find("1002")->Find("2")->m_strContext, "c7_black_2");
  EXPECT_EQ(db->m_costomerCommonDict.Find("1001")->Find("1")->m_strContext, "녹차 주세요");
}

TEST_F(DataBaseManagerTest, ARepeatedKeyInAStoryChapterStopsTheSequenceAtThatTable) {
  // Keys have to be unique within a chapter. Row 3 uses key "1" again in C1 and stops the load
  // there. Row 4 has the same key in another chapter, which would be no repeat, but it comes after
  // the stop.
  PutTable("Json_customer8_Story_kor.json", R"({
    "1": {"Key": "1", "Chapter": "C1", "Templet": "Title", "KorContext": "first"},
    "2": {"Key": "2", "Chapter": "C1", "Templet": "TalkLeft", "KorContext": "kept"},
    "3": {"Key": "1", "Chapter": "C1", "Templet": "TalkLeft", "KorContext": "again"},
    "4": {"Key": "1", "Chapter": "C2", "Templet": "Title", "KorContext": "never read"}})");
  DataBaseManager* db = Start();
  EXPECT_EQ(db->LoadStoppedAt(), "Json_customer8_Story_kor.json");
  EXPECT_TRUE(engine::Log::Contains("repeats the key \"1\" in chapter \"C1\""));
  // What was read stays; the later tables, the entry table and the banners are not read.
  EXPECT_EQ(db->m_customerStoryDict8.Find("C1")->Keys(), (std::vector<std::string>{"1", "2"}));
  EXPECT_FALSE(db->m_customerStoryDict8.ContainsKey("C2"));
  // The story tables are read by customer in order: 7 came before the failing table and is filled,
  // 9 comes after it and is empty. The profiles follow the stories and are empty too.
  EXPECT_TRUE(db->m_customerStoryDict7.ContainsKey("Chapter1"));
  EXPECT_TRUE(db->m_customerStoryDict9.empty());
  EXPECT_TRUE(db->m_customerInfoDataDict.empty());
  EXPECT_EQ(db->BannerDatabase(), nullptr);
  EXPECT_EQ(game::CustomerEnterController::CustomerDict().Count(), 0);
  // The manager still answers from what it has.
  EXPECT_EQ(db->Get_ChapterName("customer7", "Chapter1"), "첫 만남");
}

TEST_F(DataBaseManagerTest, AMissingChatTableIsSkippedButAMissingRequiredTableStops) {
  // The fixture has no chat table for customer 9 at all.
  EXPECT_EQ(Start()->LoadStoppedAt(), "");
  EXPECT_TRUE(DataBaseManager::instance()->m_customerChatDict9.empty());
}

TEST_F(DataBaseManagerTest, EachRequiredTableStopsTheSequenceWhenMissing) {
  struct Case {
    const char* table;
    // Tells whether the customer profiles were read before the stop, which places each table
    // before or after them in the sequence. The profile table itself counts as not read when it is
    // the missing one.
    bool profilesRead;
  };
  for (const Case& c : {Case{"Json_Animal_4.json", false}, Case{"JsonPostProcess.json", false},
                        Case{"JsonAdventure.json", false}, Case{"Json_Animal_4_Story_kor.json", false},
                        Case{"JsonCustomerInfo_kor.json", false}, Case{"JsonHanaStory_kor.json", true},
                        Case{"JsonCustomerData.json", true}, Case{"JsonBannerOutput_kor.json", true}}) {
    // Each case needs a manager that has not loaded yet and a full set of tables, so the fixture
    // is taken down and set up again inside the loop. The table is removed after SetUp, which
    // would otherwise put it back.
    TearDown();
    SetUp();
    RemoveTable(c.table);
    DataBaseManager* db = Start();
    // The banner tables are loaded as one step that reports a name of its own instead of the file
    // name. One side is made a std::string so that the text is compared and not two pointers.
    EXPECT_EQ(db->LoadStoppedAt(), c.table == std::string("JsonBannerOutput_kor.json") ? "banner tables" : c.table);
    EXPECT_EQ(!db->m_customerInfoDataDict.empty(), c.profilesRead) << c.table;
  }
}

TEST_F(DataBaseManagerTest, ARepeatedProfileCodeStopsTheSequence) {
  PutTable("JsonCustomerInfo_kor.json", R"({"1": {"Code": "customer7", "NameKor": "A"},
                                             "2": {"Code": "customer7", "NameKor": "B"}})");
  DataBaseManager* db = Start();
  // The row that repeats the code is refused and the first one, with name A, stays. The webtoon
  // table is read after the profiles, so it is still empty.
  EXPECT_EQ(db->LoadStoppedAt(), "JsonCustomerInfo_kor.json");
  EXPECT_EQ(db->Get_CustomerInfoData("customer7").namekor, "A");
  EXPECT_TRUE(db->m_webtoonStoryDataDict.empty());
}

TEST_F(DataBaseManagerTest, ARowKeyNamedTwiceInAStoryTableKeepsItsFirstRow) {
  // Here the name of the row repeats in the JSON object itself, unlike a repeated "Key" field
  // between two rows. The second row is dropped with a log line and the load goes on to the end.
  PutTable("Json_customer8_Story_kor.json", R"({
    "1": {"Key": "1", "Chapter": "C1", "Templet": "Title", "KorContext": "first"},
    "1": {"Key": "1", "Chapter": "C1", "Templet": "Title", "KorContext": "second"}})");
  DataBaseManager* db = Start();
  EXPECT_EQ(db->LoadStoppedAt(), "");
  EXPECT_EQ(db->Get_ChapterName("customer8", "C1"), "first");
  EXPECT_TRUE(engine::Log::Contains("Json_customer8_Story_kor.json names row \"1\" twice"));
}

// ---- the shipped tables -------------------------------------------------------------------------

// Every table the shared-table managers read, in Korean, the language the game starts in.
std::vector<std::string> SharedTables() {
  // Chat tables are not in this list, since the load does without them. The common lines and
  // questman have a line table but no story table, which is why the two loops below name different
  // sets.
  std::vector<std::string> tables = {"JsonItemData.json", "JsonPostProcess.json", "JsonAdventure.json",
                                     "JsonCustomerInfo_kor.json", "JsonWebtoonStory_kor.json",
                                     "JsonHanaStory_kor.json", "JsonCustomerData.json", "JsonBannerTextPlace.json",
                                     "JsonBannerOutput_kor.json"};
  for (const char* c : {"customerCommon", "customer6", "customer7", "customer8", "customer9", "customer10",
                        "customer11", "customer12", "questman", "Animal_1", "Animal_2", "Animal_3", "Animal_4"}) {
    tables.push_back(std::string("Json_") + c + ".json");
  }
  for (const char* c : {"customer6", "customer7", "customer8", "customer9", "customer10", "customer11", "customer12",
                        "Animal_1", "Animal_2", "Animal_3", "Animal_4"}) {
    tables.push_back(std::string("Json_") + c + "_Story_kor.json");
  }
  return tables;
}

TEST_F(DataBaseManagerTest, MainLoadsEverySharedTableOfTheShippedContent) {
  std::string missing;
  for (const std::string& table : SharedTables()) {
    // All missing names are gathered before the test is skipped, so that one run tells which
    // tables are needed.
    if (!tables_test::fs::exists(tables_test::ShippedTables() / table)) missing += " " + table;
  }
  if (!missing.empty()) GTEST_SKIP() << "the shipped content lacks" << missing;
  // The fixture's small tables go first, so none of them can stand in for a shipped one. The save
  // file is kept.
  for (const auto& entry : tables_test::fs::directory_iterator(Json())) {
    if (entry.path().filename() != "SaveData.json") tables_test::fs::remove(entry.path());
  }
  PutTables(tables_test::ShippedTables());
  // The log is emptied just before the load, so the checks below see only messages from building
  // the scene.
  engine::Log::ClearRecent();

  // Building the scene starts the manager, so Start is not used and the language stays the one the
  // game begins with.
  game::BuildMainScene();
  DataBaseManager* db = DataBaseManager::instance();
  EXPECT_EQ(db->LoadStoppedAt(), "");
  EXPECT_FALSE(engine::Log::Contains("DataBase:"));
  EXPECT_FALSE(engine::Log::Contains("twice"));
  EXPECT_NE(db->BannerDatabase(), nullptr);
  EXPECT_FALSE(db->m_customerInfoDataDict.empty());
  EXPECT_FALSE(db->m_adventureDataDict.empty());
  EXPECT_FALSE(db->m_postProcessRoastingDict.empty());
  // The list of customers ends with hana, who is not among the story customers looped over below.
  EXPECT_EQ(db->Get_Customers().back(), "hana");
  // Every story customer has chapters, and every chapter answers its name and requirements.
  for (const char* c : {"customer6", "customer7", "customer8", "customer9", "customer10", "customer11", "customer12",
                        "Animal_1", "Animal_2", "Animal_3", "Animal_4"}) {
    for (const std::string& chapter : db->Get_Chapters(c)) {
      EXPECT_NO_THROW(db->Get_ChapterName(c, chapter)) << c << " " << chapter;
      EXPECT_NO_THROW(db->Get_RequireInfo(c, chapter)) << c << " " << chapter;
    }
    // A customer without chat chapters passes this loop with nothing to check.
    for (const std::string& chapter : db->Get_Chapters_Chat(c)) {
      EXPECT_NO_THROW(db->Get_RequireInfo_Chat(c, chapter)) << c << " " << chapter;
    }
  }
}

}  // namespace
