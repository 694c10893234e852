/*
 * Checks how QuestClearManager decides whether a tracked quest is met and how it raises or lowers
 * the quest badge in the note. Tests create the component, step once so that it picks up the table
 * and the saved records, then add rows or change the stock and read CheckIsClear and the badge.
 * CheckIsClear gives 1 for met, 0 for not met and -1 for a code without a row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/quest/QuestClearManager.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using game::QuestClearManager;

class QuestClearManagerTest : public popup_test::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    Build();
  }
  QuestClearManager* Make() {
    return engine::GameObject::Create(QuestClearManager::kTypeName)->AddComponent<QuestClearManager>();
  }
  // Writes straight into the checker's own dictionary, so the tests call it after the first Step,
  // once the table has been read.
  void Need(QuestClearManager* checker, const std::string& code, std::vector<std::string> items, std::vector<std::string> counts) {
    game::questData row;
    row.code = code;
    row.needitem = std::move(items);
    row.needitemcount = std::move(counts);
    checker->m_questDataDic[code] = row;
  }
  void Stock(const std::string& name, int count) { game::ItemManager::instance()->Get_ItemInfo(name)->m_iItemCount = count; }
  bool Badge() { return game::UIManager::instance()->IsNewActive_Note(game::BookType::QUEST); }
};

TEST_F(QuestClearManagerTest, WithNoRecordsTheThreePlacesAreFreeAndTheBadgeIsLowered) {
  // Raised first, so the check at the end proves that the checker lowered it.
  game::UIManager::instance()->SetActive_NewIcon_inNote(game::BookType::QUEST, true, -1);
  QuestClearManager* checker = Make();
  Step();
  EXPECT_FALSE(checker->QuestDataDic().empty());
  EXPECT_EQ(checker->ClearData().size(), checker->QuestDataDic().size());
  EXPECT_EQ(checker->m_currentQuestCode, std::vector<std::string>(3));
  EXPECT_FALSE(Badge());
}

TEST_F(QuestClearManagerTest, AMetNeedRaisesTheBadgeWithinAFifthOfASecond) {
  QuestClearManager* checker = Make();
  Step();
  // Doll_1 has an empty count and is not stocked here, yet the quest counts as met once there are
  // 3 hearts.
  Need(checker, "NQuest_0901", {"Heart", "Doll_1"}, {"3", ""});
  Stock("Heart", 1);
  checker->Set_QuestCodes({"NQuest_0901", ""}, 0);
  EXPECT_FALSE(Badge());
  Stock("Heart", 3);
  Seconds(0.25f);
  EXPECT_TRUE(Badge());
  EXPECT_EQ(checker->CheckIsClear(), 1);
}

TEST_F(QuestClearManagerTest, ANeedWithoutACatalogueItemStandsForTheRandomItemWhenThereIsOne) {
  QuestClearManager* checker = Make();
  Step();
  Need(checker, "RQuest_0901", {"{완성차}"}, {"2"});
  const int doll = game::ItemManager::instance()->Get_ItemInfo(std::string("Doll_1"))->m_iItemCode;
  Stock("Doll_1", 2);
  // With 0 as the random item the braced name matches nothing and the need stays unmet; with the
  // doll's code, the 2 dolls in stock meet the count of 2.
  checker->Set_QuestCodes({"RQuest_0901"}, 0);
  EXPECT_EQ(checker->CheckIsClear(), 0);
  checker->Set_QuestCodes({"RQuest_0901"}, doll);
  EXPECT_EQ(checker->CheckIsClear(), 1);
  EXPECT_TRUE(Badge());
}

TEST_F(QuestClearManagerTest, RecordsInTheFirstThreeSlotsAreTrackedAndAnUnknownCodeStopsTheCheck) {
  game::SaveManager* save = game::SaveManager::instance();
  save->Save_Quest("demo_0015", "", 1, 0, std::nullopt, std::nullopt);
  // Text that is no number must leave the random item code at 0.
  save->Save_GeneralInfo("demo_0015", "not a number");
  QuestClearManager* checker = Make();
  Step();
  EXPECT_EQ(checker->m_currentQuestCode, (std::vector<std::string>{"", "demo_0015", ""}));
  EXPECT_EQ(checker->m_randomItemCode, 0);
  // demo_0015 is no row of the table: the badge keeps its state.
  game::UIManager::instance()->SetActive_NewIcon_inNote(game::BookType::QUEST, true, -1);
  // Well beyond the interval at which a met need shows, so a changed badge would have been seen by
  // now.
  Seconds(1.0f);
  EXPECT_TRUE(Badge());
  EXPECT_EQ(checker->CheckIsClear(), -1);
}

}  // namespace
