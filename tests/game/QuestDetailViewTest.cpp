/*
 * Checks what the quest page shows for a quest: title, text, item icons with their counts, the
 * button and the owner's figure. The fixture lays out a real QuestBookUI page; a test loads rows
 * into the QuestManager, calls Init with a quest code and reads the page's widgets back. Init also
 * writes corrected counts into the loaded row, so several tests look at the table as well as the
 * page. Random items have to be saved before Init, which reads them to fill in texts, needs and
 * rewards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/data/OutputManager.h"
#include "game/quest/Item_Quest.h"
#include "game/quest/QuestBookUI.h"
#include "game/quest/QuestDetailView.h"
#include "game/quest/QuestManager.h"
#include "game/widgets/ButtonPopup.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using game::Item_Quest;
using game::QuestBookUI;
using game::QuestDetailView;
using game::QuestManager;
using game::questData;

// Each item list holds one empty name, which must produce no icon. The count lists stay empty, so
// a test that names items sets the counts it needs itself.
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

// What one icon of a row shows: the item bound and the count written under it ("" when none shows).
struct IconShown {
  int itemCode;
  std::string count;
  // Lets EXPECT_EQ compare whole rows of icons, so a missing, extra or misplaced icon fails as
  // well as a wrong count.
  bool operator==(const IconShown&) const = default;
};

// The detail view as the book has it: on the quest page's own detail half.
class QuestDetailViewTest : public popup_test::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    Build();
    quests_ = QuestManager::instance();
    engine::GameObject* book = engine::Canvas::CreateRoot("Book");
    // The book is inactive while the page is built and is switched on last, so the page first
    // becomes active with its layout complete.
    book->SetActive(false);
    engine::RectTransform* rect = engine::UiBuilder::CreateRect(book, "Page3", {1000.0f, 1400.0f});
    page_ = QuestBookUI::Layout(rect->gameObject());
    book->SetActive(true);
  }
  void Load(const std::vector<questData>& rows) { quests_->Load_JsonRows(rows); }
  // Returns a reference into the live table, so a test sees the counts that Init wrote back.
  questData& Table(const std::string& code) { return quests_->QuestDataDic()[code]; }
  std::vector<IconShown> Icons(const std::vector<engine::Ref<engine::GameObject>>& row) {
    std::vector<IconShown> out;
    for (const auto& go : row) {
      const Item_Quest* icon = go->GetComponent<Item_Quest>();
      // A count is read only while its label is switched on; text left in a hidden label is
      // reported as empty.
      const bool counted = icon->m_textCount && icon->m_textCount->gameObject()->activeSelf();
      out.push_back({icon->ITEM_CODE(), counted ? icon->m_textCount->text : std::string()});
    }
    return out;
  }
  int Code(const std::string& variableName) { return game::ItemManager::instance()->Get_ItemInfo(variableName)->m_iItemCode; }
  // Takes the expected name from the loaded texts through m_strKorName, so the tests do not depend
  // on the wording of an item's name.
  std::string ItemName(const std::string& variableName) {
    return game::OutputManager::instance()->Get_ItemOutput(game::ItemManager::instance()->Get_ItemInfo(variableName)->m_strKorName);
  }
  std::string Title() { return page_->m_titleText->text; }
  std::string Context() { return page_->m_contextText->text; }
  std::string Button() { return page_->m_button->m_text->text; }

  QuestManager* quests_ = nullptr;
  QuestBookUI* page_ = nullptr;
};

TEST_F(QuestDetailViewTest, RowsFillThePagesRowsAndTheMissingCountsAreWrittenBack) {
  questData row = Row("NQuest_0901", "NormalQuest", "plain text");
  row.giveitem = {"Heart"};
  row.giveitemcount = {""};
  // The second need is empty and gets no icon, so the row shows Doll_1 alone.
  row.needitem = {"Serve/Doll_1", ""};
  row.needitemcount = {"2", ""};
  row.gainitem = {"Dollar", "Heart"};
  // One count for two rewards: the 500 is discarded and not given to the first reward, which is
  // why the gold below is expected as 1.
  row.gainitemcount = {"500"};
  Load({row, Row("NQuest_0902", "NormalQuest", "other")});
  page_->Init("NQuest_0901", -1);
  EXPECT_EQ(Title(), "name of NQuest_0901");
  EXPECT_EQ(Context(), "plain text");
  EXPECT_EQ(Icons(page_->m_giveItemList), (std::vector<IconShown>{{Code("Heart"), ""}}));
  // A need written as "kind/item" shows the item, and how many of the two the player has.
  EXPECT_EQ(Icons(page_->m_needItemList), (std::vector<IconShown>{{Code("Doll_1"), "0/2"}}));
  // A reward count list shorter than the rewards counts each reward once, in the table too; gold is
  // counted in hundredths, so one shows as 0.01.
  EXPECT_EQ(Icons(page_->m_gainItemList),
            (std::vector<IconShown>{{Code("Dollar"), game::TextFormat::Money(1)}, {Code("Heart"), "1"}}));
  EXPECT_EQ(Table("NQuest_0901").gainitemcount, (std::vector<std::string>{"1", "1"}));
  // An empty count for a given item is stored as 0, and its icon shows no count.
  EXPECT_EQ(Table("NQuest_0901").giveitemcount, std::vector<std::string>{"0"});
  EXPECT_TRUE(page_->m_giveItemIcon->activeSelf());
  // The next quest replaces the rows; one without given items hides that row's heading.
  page_->Init("NQuest_0902", -1);
  EXPECT_TRUE(page_->m_giveItemList.empty());
  EXPECT_TRUE(page_->m_needItemList.empty());
  EXPECT_TRUE(page_->m_gainItemList.empty());
  EXPECT_FALSE(page_->m_giveItemIcon->activeSelf());
}

TEST_F(QuestDetailViewTest, AQuestNotOpenShowsTheGreenTakeButtonAndAnOpenOneRunsThePagesClearCheck) {
  Load({Row("NQuest_0901", "NormalQuest", "text")});
  page_->Init("NQuest_0901", -1);
  EXPECT_EQ(Button(), popups_->GetOutputContext("toast_0094"));
  // Were the lookup to hand back its own key, the check above could pass without any real text, so
  // this rules that out.
  EXPECT_NE(Button(), "toast_0094");
  // Listing the code among the current quests is what makes it open; Init has to run again for the
  // button to follow.
  quests_->m_currentQuestCodes = {"NQuest_0901"};
  page_->Init("NQuest_0901", -1);
  EXPECT_FALSE(page_->IsClear());
  EXPECT_EQ(Button(), popups_->GetOutputContext("toast_0095"));
  // The check does not show at once: the page turns clear and the button changes as time passes,
  // so the test lets a quarter of a second go by. The quest needs nothing, so it can be met
  // straight away.
  quests_->Check_ClearQuest("NQuest_0901");
  Seconds(0.25f);
  EXPECT_TRUE(page_->IsClear());
  EXPECT_EQ(Button(), popups_->GetOutputContext("toast_0096"));
}

// The word put in place of {0} comes from the last part of the need, however many parts stand
// before it. For Dollar it is the count as money, 123456 becoming 1,234.56, and a name that is no
// item is shown as it stands.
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
    page_->Init("DQuest_0105", -1);
    EXPECT_EQ(Context(), c.shown) << c.need;
  }
}

TEST_F(QuestDetailViewTest, TheFinalDailyQuestCountsTheDayAndShowsItsRewardsAsZero) {
  questData row = Row("DQuest_0001", "DailyQuest", "all done");
  row.gainitem = {"Heart"};
  row.gainitemcount = {"3"};
  Load({row});
  page_->Init("DQuest_0001", -1);
  // The title counts up while CurrentDailyQuestNum counts down: at 2 it would end in (3/5).
  EXPECT_EQ(Title(), "name of DQuest_0001(" + std::to_string(5 - quests_->CurrentDailyQuestNum()) + "/5)");
  EXPECT_EQ(Icons(page_->m_gainItemList), (std::vector<IconShown>{{Code("Heart"), ""}}));
  // The reward of 3 is overwritten with 0 in the table too, and a count of 0 leaves the icon
  // without a label.
  EXPECT_EQ(Table("DQuest_0001").gainitemcount, std::vector<std::string>{"0"});
}

TEST_F(QuestDetailViewTest, ARandomItemFillsTheTextAndSeveralKeepTheLastQuestsTexts) {
  const int doll = Code("Doll_1");
  // {0} is the item and {1} the count; the text uses them in reverse order to show that they are
  // filled by number, not by position.
  questData one = Row("RQuest_0008", "RepeatQuest", "bring {1} of {0}");
  one.needitem = {"{완성차}"};
  one.needitemcount = {"{잔}"};
  questData several = Row("RQuest_0009", "RepeatQuest", "bring {0}");
  Load({one, several});
  quests_->Save_RandomItemInfo("RQuest_0008", doll, 3);
  // The list overload records two items for one quest, which is the case where Init leaves the
  // title and text alone.
  quests_->Save_RandomItemInfo("RQuest_0009", std::vector<int>{doll, doll}, std::vector<int>{1, 2});
  // This quest must be shown first, because the checks on RQuest_0009 expect its title and text to
  // be still there. Its braced need and count turn into the doll and 3, giving 0/3 with none in
  // stock.
  page_->Init("RQuest_0008", -1);
  EXPECT_EQ(Context(), "bring 3 of " + ItemName("Doll_1"));
  EXPECT_EQ(page_->m_randItemCode, doll);
  EXPECT_EQ(Icons(page_->m_needItemList), (std::vector<IconShown>{{doll, "0/3"}}));
  page_->Init("RQuest_0009", -1);
  EXPECT_EQ(Title(), "name of RQuest_0008");
  EXPECT_EQ(Context(), "bring 3 of " + ItemName("Doll_1"));
}

TEST_F(QuestDetailViewTest, TheRandomTeaMoneyRewardFollowsTheQuestCode) {
  game::ItemManager::ItemInfo* tea = game::ItemManager::instance()->Get_ItemInfo(std::string("Greentea_1"));
  ASSERT_NE(tea, nullptr);
  // Sets the price in the live catalogue so the sums do not depend on the shipped table:
  // RQuest_0001 shows 4 x 250 = 1000 whatever the count, and RQuest_0005 shows 250 x 1.5 x 3 =
  // 1125.
  tea->m_iPriceDollar = 250;
  struct Case {
    const char* code;
    int randomCount;
    std::vector<IconShown> shown;
  } cases[] = {
      {"RQuest_0001", 3, {{Code("Dollar"), game::TextFormat::Money(1000)}}},
      {"RQuest_0005", 3, {{Code("Dollar"), game::TextFormat::Money(1125)}}},
      // Other quests have no reward in proportion to the tea.
      {"RQuest_0008", 3, {}},
  };
  for (const Case& c : cases) {
    questData row = Row(c.code, "RepeatQuest", "text");
    row.gainitem = {"Dollar"};
    // A word instead of a number asks for a reward worked out from the tea. For a quest without
    // such a rule no reward icon appears at all, not one with a zero.
    row.gainitemcount = {"완성차"};
    Load({row});
    quests_->Save_RandomItemInfo(c.code, tea->m_iItemCode, c.randomCount);
    page_->Init(c.code, -1);
    EXPECT_EQ(Icons(page_->m_gainItemList), c.shown) << c.code;
  }
}

TEST_F(QuestDetailViewTest, CatOwnersUseTheEventFigure) {
  page_->Set_Spine("cat_1");
  EXPECT_TRUE(page_->m_eventSpine->gameObject()->activeSelf());
  EXPECT_FALSE(page_->m_spine->gameObject()->activeSelf());
  // An owner without the cat name must bring the usual figure back, since the page is reused from
  // quest to quest and exactly one of the two figures may show.
  page_->Set_Spine("Hana");
  EXPECT_FALSE(page_->m_eventSpine->gameObject()->activeSelf());
  EXPECT_TRUE(page_->m_spine->gameObject()->activeSelf());
}

}  // namespace
