#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/LanguageManager.h"
#include "game/data/OutputManager.h"
#include "tests/game/DataBaseTestFixture.h"

namespace {

using game::ItemManager;
using game::OutputManager;
using Language = game::LanguageManager::Language;

class OutputManagerTest : public tables_test::DataBaseTestFixture {};

TEST_F(OutputManagerTest, ResolvesEachFamilyInKoreanWithTheFirstTextWinning) {
  UseLanguage(Language::kor);
  OutputManager* output = OutputManager::instance();
  struct Case {
    std::string code;
    std::string text;
  };
  // The general item table beats the tea table; a row key named twice keeps its first row; a code
  // stored as a name keeps it when a later row uses it as a description.
  for (const Case& c : {Case{"name_GreenTea", "녹차"}, Case{"info_GreenTea", "향긋한 녹차"},
                        Case{"name_BlackTea", "홍차"}, Case{"name_Heart", "하트"}, Case{"info_Heart", "특별한 하트"},
                        Case{"name_Mixed", "이름"}}) {
    EXPECT_EQ(output->Get_ItemOutput(c.code), c.text) << c.code;
  }
  EXPECT_TRUE(engine::Log::Contains("names row \"name_GreenTea\" twice"));
  // Customer 7's table comes before the common one, and its first row of a code wins.
  EXPECT_EQ(output->Get_CustomerOutput("c7_black_1"), "홍차 한 잔 부탁해요");
  EXPECT_EQ(output->Get_CustomerOutput("common_hello"), "안녕하세요");
  EXPECT_EQ(output->Get_VoteOutput("vote_SP_2105"), "봄 시즌");
  // An empty text counts as found.
  EXPECT_EQ(output->Get_VoteOutput("vote_empty"), "");
}

TEST_F(OutputManagerTest, ResolvesInJapaneseFromTheJapaneseTables) {
  UseLanguage(Language::jp);
  OutputManager* output = OutputManager::instance();
  EXPECT_EQ(output->Get_ItemOutput("name_GreenTea"), "緑茶");
  EXPECT_EQ(output->Get_ItemOutput("name_BlackTea"), "紅茶");
  EXPECT_EQ(output->Get_CustomerOutput("c7_black_1"), "紅茶を一杯ください");
  // No Japanese text for it: the code itself.
  EXPECT_EQ(output->Get_CustomerOutput("common_hello"), "common_hello");
}

TEST_F(OutputManagerTest, AMissingCodeShowsAsItselfAndLetterCaseCounts) {
  UseLanguage(Language::kor);
  OutputManager* output = OutputManager::instance();
  EXPECT_EQ(output->Get_ItemOutput("name_case"), "name_case");
  EXPECT_EQ(output->Get_ItemOutput("name_Case"), "소문자");
  EXPECT_EQ(output->Get_CustomerOutput("nobody_says_this"), "nobody_says_this");
  EXPECT_EQ(output->Get_VoteOutput("vote_unknown"), "vote_unknown");
}

TEST_F(OutputManagerTest, AFamilyWithoutTablesRetriesEachLookupAndGivesTheCode) {
  UseLanguage(Language::eng);  // the fixture has no English tables
  OutputManager* output = OutputManager::instance();
  EXPECT_EQ(output->Get_VoteOutput("vote_SP_2105"), "vote_SP_2105");
  EXPECT_EQ(output->m_voteOutput.Count(), 0);
  // A table that turns up later is read by the next lookup.
  PutTable("JsonSeasonVote_eng.json", R"({"1": {"NameOutput": "vote_SP_2105", "Context": "Spring"}})");
  EXPECT_EQ(output->Get_VoteOutput("vote_SP_2105"), "Spring");
}

TEST_F(OutputManagerTest, TheCatalogueShowsResolvedNamesAndKeepsUnknownCodes) {
  UseLanguage(Language::kor);
  OutputManager::instance();
  ItemManager* items = ItemManager::instance();
  EXPECT_EQ(items->Get_ItemInfo(1001)->m_strKorName, "녹차");
  EXPECT_EQ(items->Get_ItemInfo(1001)->m_strKorInfo, "향긋한 녹차");
  EXPECT_EQ(items->Get_ItemInfo(1002)->m_strKorName, "홍차");
  EXPECT_EQ(items->Get_ItemInfo(3001)->m_strKorName, "name_MintLeaf");
}

TEST_F(OutputManagerTest, TheCatalogueResolvesNamesInJapanese) {
  UseLanguage(Language::jp);
  ItemManager* items = ItemManager::instance();
  EXPECT_EQ(items->Get_ItemInfo(1001)->m_strKorName, "緑茶");
  EXPECT_EQ(items->Get_ItemInfo(1002)->m_strKorInfo, "濃い紅茶");
}

}  // namespace
