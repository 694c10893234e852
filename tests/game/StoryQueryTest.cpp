/*
 * Checks what the database answers when asked about a customer's chapters, their rows, names,
 * requirements and wanted items, each test comparing the answer with fixture tables whose contents
 * are known. Story and chat are asked through parallel methods, the chat ones ending in _Chat, and
 * Hana's chapters take a path of their own. The expectations also fix how a miss is told: an empty
 * result, a nullopt or std::out_of_range, depending on the query. Required items also depend on
 * the open flags held by StoryManager.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/LanguageManager.h"
#include "game/data/DataBaseManager.h"
#include "game/story/StoryManager.h"
#include "tests/game/DataBaseTestFixture.h"

namespace {

using game::DataBaseManager;
using Language = game::LanguageManager::Language;
using Names = std::vector<std::string>;

class StoryQueryTest : public tables_test::DataBaseTestFixture {
 protected:
  // The language is set before the database is asked for, because the chapter names expected below
  // are the Korean texts.
  DataBaseManager* Db() {
    UseLanguage(Language::kor);
    return DataBaseManager::instance();
  }
  // Keys come in stored order, so comparing with a list checks the order of the requirement kinds
  // as well as their presence.
  static Names Kinds(const game::OrderedDict<std::vector<std::string>>& info) { return info.Keys(); }
};

TEST_F(StoryQueryTest, ChaptersListTheStoryOrTheHanaTitles) {
  DataBaseManager* db = Db();
  // The capital C is deliberate: this query finds the same customer that the other tests write as
  // customer7.
  EXPECT_EQ(db->Get_Chapters("Customer7"),
            (Names{"Chapter1", "Chapter2", "Chapter3", "Chapter4", "Chapter5", "Chapter6"}));
  // A title code with a capital T is no chapter.
  EXPECT_EQ(db->Get_Chapters("hana"), (Names{"HanaStory_1_title", "HanaStory_2_title"}));
  // An unknown customer falls through to Hana's titles instead of giving an empty list.
  EXPECT_EQ(db->Get_Chapters("stranger"), db->Get_Chapters("hana"));
  EXPECT_EQ(db->Get_Chapters_Chat("customer7"), (Names{"Chat1"}));
  EXPECT_TRUE(db->Get_Chapters_Chat("Animal_2").empty());
  EXPECT_TRUE(db->Get_Chapters_Chat("hana").empty());
}

TEST_F(StoryQueryTest, ChapterRowsAreTheStoredRowsInTableOrder) {
  DataBaseManager* db = Db();
  const DataBaseManager::StoryChapter& rows = db->Get_DataDict("customer7", "Chapter1");
  EXPECT_EQ(rows.Keys(), (Names{"1", "2", "3"}));
  // Comparing addresses shows that the query hands out the stored dictionary itself, not a copy.
  EXPECT_EQ(&rows, db->m_customerStoryDict7.Find("Chapter1"));
  EXPECT_EQ(rows.Find("2")->resource, (Names{"customer7"}));
  // A row with an empty requirement cell has one empty piece.
  EXPECT_EQ(rows.Find("2")->requireitem, (Names{""}));
  // Hana and the animals have no rows to give here and get an empty chapter, while a known
  // customer with an unknown chapter throws.
  EXPECT_TRUE(db->Get_DataDict("hana", "HanaStory_1_title").empty());
  EXPECT_TRUE(db->Get_DataDict_Chat("Animal_2", "A2_1").empty());
  EXPECT_THROW(db->Get_DataDict("customer7", "NoSuchChapter"), std::out_of_range);
  EXPECT_THROW(db->Get_DataDict_Chat("customer7", "Chapter1"), std::out_of_range);
}

TEST_F(StoryQueryTest, ChapterNamesComeFromTheLastTitleRowCutBeforeTheSlash) {
  DataBaseManager* db = Db();
  struct Case {
    std::string customer;
    std::string chapter;
    std::string name;
  };
  // Chapter3 has two title rows and takes its name from the later one. Chapter5 and an unknown
  // Hana title give an empty name rather than an exception.
  for (const Case& c : {Case{"customer7", "Chapter1", "첫 만남"}, Case{"customer7", "Chapter2", "두 번째 만남"},
                        Case{"customer7", "Chapter3", "이름 둘"}, Case{"customer7", "Chapter5", ""},
                        Case{"hana", "HanaStory_1_title", "하나의 시작"}, Case{"hana", "HanaStory_9_title", ""}}) {
    EXPECT_EQ(db->Get_ChapterName(c.customer, c.chapter), c.name) << c.customer << " " << c.chapter;
  }
  EXPECT_EQ(db->Get_ChapterName_Chat("customer7", "Chat1"), "수다 한 판");
  // The animals' chat names come from their stories.
  EXPECT_EQ(db->Get_ChapterName_Chat("Animal_2", "A2_1"), "동물 이야기");
  // The chat query does not fall back on Hana's titles, though the story query above names the
  // same code.
  EXPECT_EQ(db->Get_ChapterName_Chat("hana", "HanaStory_1_title"), "");
  EXPECT_THROW(db->Get_ChapterName("customer7", "Chat1"), std::out_of_range);
}

TEST_F(StoryQueryTest, RequirementsComeFromTheFirstTitleRow) {
  DataBaseManager* db = Db();
  auto ch1 = db->Get_RequireInfo("customer7", "Chapter1");
  EXPECT_EQ(Kinds(ch1), (Names{"RequireItem"}));
  EXPECT_EQ(*ch1.Find("RequireItem"), (Names{"GreenTea,2", "BlackTea,1"}));
  // Only the first required story; present without items.
  auto ch2 = db->Get_RequireInfo("customer7", "Chapter2");
  // A kind that asks for nothing has no key at all, so callers must test what Find returns before
  // using it.
  EXPECT_EQ(Kinds(ch2), (Names{"RequireStory", "RequirePresent"}));
  EXPECT_EQ(*ch2.Find("RequireStory"), (Names{"Chapter1"}));
  EXPECT_EQ(*ch2.Find("RequirePresent"), (Names{"MintLeaf,3"}));
  // The first of two title rows.
  EXPECT_EQ(Kinds(db->Get_RequireInfo("customer7", "Chapter3")), (Names{"RequireItem"}));
  EXPECT_TRUE(db->Get_RequireInfo("customer7", "Chapter5").empty());
  // Fewer counts than items is a table error.
  EXPECT_THROW(db->Get_RequireInfo("customer7", "Chapter6"), std::out_of_range);
  auto chat = db->Get_RequireInfo_Chat("customer7", "Chat1");
  EXPECT_EQ(Kinds(chat), (Names{"RequireItem", "RequirePresent"}));
  EXPECT_TRUE(db->Get_RequireInfo_Chat("hana", "HanaStory_2_title").empty());
}

TEST_F(StoryQueryTest, HanaRequirementsAreFixedAndNeedTheExactName) {
  DataBaseManager* db = Db();
  auto hana2 = db->Get_RequireInfo("hana", "HanaStory_2_title");
  // Hana's requirements are filed under the title code itself, not under RequireItem or
  // RequireStory.
  EXPECT_EQ(Kinds(hana2), (Names{"HanaStory_2_title"}));
  EXPECT_EQ(*hana2.Find("HanaStory_2_title"), (Names{"openChapter,1", "diaryCount,15"}));
  EXPECT_EQ(db->Get_RequireInfo("hana", "HanaStory_10_title").Find("HanaStory_10_title")->size(), 5u);
  EXPECT_TRUE(db->Get_RequireInfo("hana", "HanaStory_11_title").empty());
  // With a capital H the name goes the customer way and finds no rows.
  EXPECT_TRUE(db->Get_RequireInfo("Hana", "HanaStory_2_title").empty());
}

TEST_F(StoryQueryTest, RequiredItemsCoverTheOpenChaptersAndTheNextOne) {
  DataBaseManager* db = Db();
  // The open flags live in this shared manager and change later answers, so the case with nothing
  // open has to be checked before they are set.
  game::StoryManager* story = game::StoryManager::instance();
  // Nothing open: the first chapter only.
  EXPECT_EQ(db->Get_CustomerRequireItemList("customer7"), (Names{"GreenTea", "BlackTea"}));
  // 1 and 3 open: 1, 2 (the next) and 3, not 4; each item once, at its first chapter.
  *story->m_StoryOpen.TryAdd("customer7", {}).first->TryAdd("Chapter1", false).first = true;
  *story->m_StoryOpen.TryAdd("customer7", {}).first->TryAdd("Chapter3", false).first = true;
  EXPECT_EQ(db->Get_CustomerRequireItemList("customer7"), (Names{"GreenTea", "BlackTea", "RoastedMint"}));
  // Naming a chapter bypasses the open flags: Chapter4 is not open, yet its item is returned, and
  // only its own.
  EXPECT_EQ(db->Get_CustomerRequireItemList("customer7", "Chapter4"), (Names{"DriedMint"}));
  // A chat chapter is unknown to the story query, which answers nullopt, distinct from a chapter
  // with an empty list.
  EXPECT_EQ(db->Get_CustomerRequireItemList("customer7", "Chat1"), std::nullopt);
  EXPECT_EQ(db->Get_CustomerRequireItemList_Chat("customer7"), (Names{"GreenTea"}));
  EXPECT_EQ(db->Get_CustomerRequireItemList_Chat("customer7", "Chat1"), (Names{"GreenTea"}));
}

TEST_F(StoryQueryTest, PresentListsWalkEveryChapter) {
  DataBaseManager* db = Db();
  EXPECT_EQ(db->Get_CustomerPresentItemList("customer7"), (Names{"MintLeaf", "BlackTea"}));
  // Unlike the required items, naming a chapter does not narrow this list: asking for Chapter3
  // still gives MintLeaf, which Chapter2 asks for.
  EXPECT_EQ(db->Get_CustomerPresentItemList("customer7", "Chapter3"), (Names{"MintLeaf", "BlackTea"}));
  EXPECT_EQ(db->Get_CustomerPresentItemList_Chat("customer7"), (Names{"BlackTea"}));
  // A chapter of the story only is no chat chapter.
  EXPECT_EQ(db->Get_CustomerPresentItemList_Chat("customer7", "Chapter2"), std::nullopt);
  EXPECT_TRUE(db->Get_CustomerPresentItemList("hana").empty());
}

}  // namespace
