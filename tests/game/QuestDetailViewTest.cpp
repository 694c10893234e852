#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/data/OutputManager.h"
#include "game/quest/QuestDetailView.h"
#include "game/quest/QuestManager.h"
#include "game/widgets/ButtonPopup.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using game::QuestDetailView;
using game::QuestManager;
using game::questData;
using TYPE = QuestDetailView::TYPE;

questData Row(const std::string& code, const std::string& kind, const std::string& context) {
  questData row;
  row.code = code;
  row.kind = kind;
  row.owner = "customer6";
  row.questname = "name of " + code;
  row.context = context;
  row.giveitem = {""};
  row.needitem = {""};
  row.gainitem = {""};
  return row;
}

class QuestDetailViewTest : public popup_test::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    Build();
    quests_ = QuestManager::instance();
    view_ = QuestDetailView::Layout(engine::Canvas::CreateRoot("Book"));
  }
  void Load(const std::vector<questData>& rows) { quests_->Load_JsonRows(rows); }
  questData& Table(const std::string& code) { return quests_->QuestDataDic()[code]; }
  // The counts shown in one row of icons, in order.
  std::vector<int> Counts(TYPE type) {
    std::vector<int> out;
    for (const auto& item : view_->m_shownItems)
      if (item.type == type) out.push_back(item.count);
    return out;
  }
  std::string ItemName(const std::string& variableName) {
    return game::OutputManager::instance()->Get_ItemOutput(game::ItemManager::instance()->Get_ItemInfo(variableName)->m_strKorName);
  }
  std::string Title() { return view_->m_titleText->text; }
  std::string Context() { return view_->m_contextText->text; }

  QuestManager* quests_ = nullptr;
  QuestDetailView* view_ = nullptr;
};

TEST(QuestDetailReward, TheRandomTeaMoneyFollowsTheQuestCode) {
  EXPECT_EQ(QuestDetailView::RandomTeaReward("RQuest_0001", 250, 3), 1000);
  EXPECT_EQ(QuestDetailView::RandomTeaReward("RQuest_0002", 250, 3), 1000);
  EXPECT_EQ(QuestDetailView::RandomTeaReward("RQuest_0005", 250, 3), 1125);
  EXPECT_EQ(QuestDetailView::RandomTeaReward("RQuest_0007", 333, 1), 499);
  EXPECT_EQ(QuestDetailView::RandomTeaReward("RQuest_0008", 250, 3), -1);
}

TEST_F(QuestDetailViewTest, RowsFillTheirListsAndTheMissingCountsAreWrittenBack) {
  questData row = Row("NQuest_0901", "NormalQuest", "plain text");
  row.giveitem = {"Heart"};
  row.giveitemcount = {""};
  row.needitem = {"Serve/Doll_1", ""};
  row.needitemcount = {"2", ""};
  row.gainitem = {"Dollar", "Heart"};
  row.gainitemcount = {"500"};
  Load({row, Row("NQuest_0902", "NormalQuest", "other")});
  view_->Open("NQuest_0901");
  EXPECT_EQ(Title(), "name of NQuest_0901");
  EXPECT_EQ(Context(), "plain text");
  EXPECT_EQ(Counts(TYPE::GIVE), std::vector<int>{0});
  // A need written as "kind/item" shows the item.
  ASSERT_EQ(Counts(TYPE::NEED), std::vector<int>{2});
  // Given items, rewards, then needs.
  ASSERT_EQ(view_->m_shownItems.size(), 4u);
  EXPECT_EQ(view_->m_shownItems[3].name, "Doll_1");
  EXPECT_GT(view_->m_shownItems[3].itemCode, 0);
  // A reward count list shorter than the rewards counts each reward once, in the table too.
  EXPECT_EQ(Counts(TYPE::GAIN), (std::vector<int>{1, 1}));
  EXPECT_EQ(Table("NQuest_0901").gainitemcount, (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(Table("NQuest_0901").giveitemcount, std::vector<std::string>{"0"});
  EXPECT_TRUE(view_->m_giveItemIcon->activeSelf());
  // The next quest replaces the rows; one without given items hides that row's heading.
  view_->Open("NQuest_0902");
  EXPECT_TRUE(view_->m_shownItems.empty());
  EXPECT_FALSE(view_->m_giveItemIcon->activeSelf());
  EXPECT_EQ(view_->m_gainItemList.size(), 0u);
}

TEST_F(QuestDetailViewTest, AQuestNotOpenShowsTheGreenTakeButtonAndAnOpenOneRunsTheClearCheck) {
  Load({Row("NQuest_0901", "NormalQuest", "text")});
  std::vector<bool> states;
  view_->m_changeButtonState = [&](bool clear) { states.push_back(clear); };
  view_->Open("NQuest_0901");
  EXPECT_EQ(view_->m_button->m_text->text, popups_->GetOutputContext("toast_0094"));
  EXPECT_NE(view_->m_button->m_text->text, "toast_0094");
  EXPECT_TRUE(states.empty());
  quests_->m_currentQuestCodes = {"NQuest_0901"};
  view_->Open("NQuest_0901");
  EXPECT_EQ(states, std::vector<bool>{false});
  quests_->Check_ClearQuest("NQuest_0901");
  Seconds(0.25f);
  ASSERT_GE(states.size(), 2u);
  EXPECT_TRUE(states.back());
  // Hidden, the check stops.
  view_->gameObject()->SetActive(false);
  const size_t seen = states.size();
  Seconds(1.0f);
  EXPECT_EQ(states.size(), seen);
}

TEST_F(QuestDetailViewTest, DailyGoalsPutTheirWordIntoTheText) {
  struct Case {
    std::string need;
    std::string count;
    std::string shown;
  } cases[] = {
      {"AnyServe/Doll_1", "3", "goal " + ItemName("Doll_1")},
      {"Serve/x/Doll_1", "3", "goal " + ItemName("Doll_1")},
      {"Earn/Dollar", "123456", "goal 1,234.56"},
      {"NoSuchThing", "1", "goal NoSuchThing"},
  };
  for (const Case& c : cases) {
    questData row = Row("DQuest_0105", "DailyQuest", "goal {0}");
    row.needitem = {c.need};
    row.needitemcount = {c.count};
    Load({row});
    view_->Open("DQuest_0105");
    EXPECT_EQ(Context(), c.shown) << c.need;
  }
}

TEST_F(QuestDetailViewTest, TheFinalDailyQuestCountsTheDayAndShowsItsRewardsAsZero) {
  questData row = Row("DQuest_0001", "DailyQuest", "all done");
  row.gainitem = {"Heart"};
  row.gainitemcount = {"3"};
  Load({row});
  view_->Open("DQuest_0001");
  EXPECT_EQ(Title(), "name of DQuest_0001(" + std::to_string(5 - quests_->CurrentDailyQuestNum()) + "/5)");
  EXPECT_EQ(Counts(TYPE::GAIN), std::vector<int>{0});
}

TEST_F(QuestDetailViewTest, ARandomItemFillsTheTextAndSeveralKeepTheLastQuestsTexts) {
  const game::ItemManager::ItemInfo* doll = game::ItemManager::instance()->Get_ItemInfo(std::string("Doll_1"));
  questData one = Row("RQuest_0008", "RepeatQuest", "bring {1} of {0}");
  one.needitem = {"{완성차}"};
  one.needitemcount = {"{잔}"};
  questData several = Row("RQuest_0009", "RepeatQuest", "bring {0}");
  Load({one, several});
  quests_->Save_RandomItemInfo("RQuest_0008", doll->m_iItemCode, 3);
  quests_->Save_RandomItemInfo("RQuest_0009", std::vector<int>{doll->m_iItemCode, doll->m_iItemCode}, std::vector<int>{1, 2});
  view_->Open("RQuest_0008");
  EXPECT_EQ(Context(), "bring 3 of " + ItemName("Doll_1"));
  EXPECT_EQ(view_->m_randItemCode, doll->m_iItemCode);
  ASSERT_EQ(Counts(TYPE::NEED), std::vector<int>{3});
  EXPECT_EQ(view_->m_shownItems[0].name, "Doll_1");
  view_->Open("RQuest_0009");
  EXPECT_EQ(Title(), "name of RQuest_0008");
  EXPECT_EQ(Context(), "bring 3 of " + ItemName("Doll_1"));
}

TEST_F(QuestDetailViewTest, CatOwnersUseTheEventFigure) {
  Load({Row("NQuest_0901", "NormalQuest", "t")});
  view_->Set_Spine("cat_1");
  EXPECT_TRUE(view_->m_eventSpine->gameObject()->activeSelf());
  EXPECT_FALSE(view_->m_spine->gameObject()->activeSelf());
  view_->Set_Spine("Hana");
  EXPECT_FALSE(view_->m_eventSpine->gameObject()->activeSelf());
  EXPECT_TRUE(view_->m_spine->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(QuestDetailViewTest, LeftToItselfTheViewShowsTheStateAndClaimsOnlyAClearedOpenQuest) {
  Load({Row("NQuest_0901", "NormalQuest", "text")});
  quests_->m_currentQuestCodes = {"NQuest_0901"};
  view_->Open("NQuest_0901");
  EXPECT_EQ(view_->m_button->m_text->text, popups_->GetOutputContext("quest_inprogress"));
  view_->OnClick_Action();
  EXPECT_EQ(quests_->m_currentQuestCodes, std::vector<std::string>{"NQuest_0901"});
  quests_->Check_ClearQuest("NQuest_0901");
  Seconds(0.25f);
  EXPECT_EQ(view_->m_button->m_text->text, popups_->GetOutputContext("quest_claim"));
  view_->OnClick_Action();
  EXPECT_TRUE(quests_->m_currentQuestCodes.empty());
  EXPECT_FALSE(view_->gameObject()->activeSelf());
}

}  // namespace
