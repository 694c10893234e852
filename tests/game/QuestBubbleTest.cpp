/*
 * Checks how the quest bubble measures its text, cuts it to one line, fills in a random item,
 * picks a side and goes away after a minute. The text runs from the quest row through Init, which
 * fills {0} and {1} and keeps the result in m_context, to the label of the side that is shown.
 * Quest rows therefore have to be loaded, and a random item saved, before Init is called. Build()
 * comes first in SetUp, and the bubble is laid out on a canvas of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/TimeManager.h"
#include "game/data/OutputManager.h"
#include "game/quest/ButtonQuestChat.h"
#include "game/quest/QuestManager.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using game::ButtonQuestChat;

// Repeats a whole string and not a char, because a Korean syllable takes several bytes in UTF-8.
std::string Repeat(const std::string& unit, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

class QuestBubbleTest : public popup_test::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    Build();
    bubble_ = ButtonQuestChat::Layout(engine::Canvas::CreateRoot("Hall"))->GetComponent<ButtonQuestChat>();
    bubble_->gameObject()->SetActive(true);
  }
  std::string Shown(const char* side) {
    engine::Transform* label = bubble_->transform()->Find(side)->Find("MiddleTextNormal");
    return label->gameObject()->GetComponent<engine::Text>()->text;
  }
  ButtonQuestChat* bubble_ = nullptr;
};

TEST_F(QuestBubbleTest, WidthsCountFullCharactersThirdsForSpacesDotsAndDigitsAndNothingInsideTags) {
  // At the starting font size a full character is 39 wide and a third is 13: two letters, a space
  // and a digit make 39 + 39 + 13 + 13 = 104.
  EXPECT_EQ(bubble_->CalculateStringLength("ab 1"), 104);
  // The x accounts for 39 of the 78, so the tag is not free: it still adds the width of one full
  // character.
  EXPECT_EQ(bubble_->CalculateStringLength("<b>x"), 78);
  EXPECT_EQ(bubble_->CalculateStringLength("차 한 잔."), 39 * 3 + 13 * 3);
  EXPECT_EQ(bubble_->CalculateStringLength(""), 0);
  // The size is cut to a whole number before use: 40.9 gives 40 for the letter and 13, a third of
  // 40 rounded down, for the dot.
  bubble_->m_fontSize = 40.9f;
  EXPECT_EQ(bubble_->CalculateStringLength("a."), 40 + 13);
}

TEST_F(QuestBubbleTest, OnlyTheFirstLineShowsShortenedWhenTooWide) {
  struct Case {
    std::string text;
    std::string shown;
  } cases[] = {
      {"첫 줄\n둘째 줄", "첫 줄"},
      // 33 wide characters measure 1287 and fit; a longer line keeps the first 34 (1326, the first
      // prefix past 1298) and its dots.
      {Repeat("가", 33), Repeat("가", 33)},
      {Repeat("가", 40), Repeat("가", 34) + "..."},
      {Repeat("가", 34) + "\nmore", Repeat("가", 34) + "..."},
      // Latin letters are full width here, but only need 1299 before the dots.
      {Repeat("a", 40), Repeat("a", 34) + "..."},
  };
  for (const Case& c : cases) EXPECT_EQ(bubble_->MakeContext(c.text), c.shown) << c.text;
}

TEST_F(QuestBubbleTest, InitFillsTheRandomItemAndShowsTheSideItWasGiven) {
  game::QuestManager* quests = game::QuestManager::instance();
  game::questData row;
  row.code = "RQuest_0008";
  row.kind = "RepeatQuest";
  // {0} stands for the item's name and {1} for the count, whatever their order in the text. The
  // second line must not reach the bubble.
  row.context = "{1} of {0}\nthen more";
  game::questData plain = row;
  plain.code = "NQuest_0901";
  plain.context = "{0} stays";
  quests->Load_JsonRows({row, plain});
  const game::ItemManager::ItemInfo* doll = game::ItemManager::instance()->Get_ItemInfo(std::string("Doll_1"));
  const std::string name = game::OutputManager::instance()->Get_ItemOutput(doll->m_strKorName);
  // Saved for one quest code only, so NQuest_0901 keeps its {0} as plain text further down.
  quests->Save_RandomItemInfo("RQuest_0008", doll->m_iItemCode, 2);
  bubble_->Init("RQuest_0008", 2, true, 77);
  EXPECT_EQ(bubble_->m_context, "2 of " + name);
  EXPECT_TRUE(bubble_->transform()->Find("left")->gameObject()->activeSelf());
  EXPECT_FALSE(bubble_->transform()->Find("right")->gameObject()->activeSelf());
  EXPECT_EQ(Shown("left"), "2 of " + name);
  EXPECT_EQ(bubble_->m_itemCode, 77);
  // A count of 0 fills only the item.
  quests->Save_RandomItemInfo("RQuest_0008", doll->m_iItemCode, 0);
  bubble_->Init("RQuest_0008", 1, false, -1);
  EXPECT_EQ(bubble_->m_context, "{1} of " + name);
  EXPECT_TRUE(bubble_->transform()->Find("right")->gameObject()->activeSelf());
  // No random item: the text as it stands.
  bubble_->Init("NQuest_0901", 1, false, -1);
  EXPECT_EQ(bubble_->m_context, "{0} stays");
}

}  // namespace

namespace {

TEST_F(QuestBubbleTest, ABubbleLeftAloneGoesAfterAMinuteOfGameTimeAndPausedTimeHoldsIt) {
  game::questData row;
  row.code = "NQuest_0901";
  row.context = "text";
  game::QuestManager::instance()->Load_JsonRows({row});
  bubble_->Init("NQuest_0901", 0, true, -1);
  // The Ref turns false once the object is destroyed, whereas the raw bubble_ pointer would
  // dangle, so the checks below use the Ref.
  engine::Ref<engine::GameObject> go = bubble_->gameObject();
  game::TimeManager::instance()->Pause();
  // Ninety paused seconds exceed the minute, so a bubble on real time would be gone by now. After
  // the resume, 59 s keep it and 60.5 s end it, which shows that none of the paused time was
  // counted.
  Seconds(90.0f);
  EXPECT_TRUE(go);
  game::TimeManager::instance()->Resume();
  Seconds(59.0f);
  EXPECT_TRUE(go);
  Seconds(1.5f);
  EXPECT_FALSE(go);
}

}  // namespace
