// The quest list's entry: a long title fits its two lines above the time, and the new badge covers
// none of its letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/quest/ButtonQuest.h"
#include "tests/game/PopupTestFixture.h"

namespace {

struct Box {
  float left, right, bottom, top;
};

// Starts from the first corner and widens over the others, so the result does not depend on corner
// order, and a turned or mirrored rect gives the upright box around it.
Box WorldBox(engine::RectTransform* rt) {
  const auto corners = rt->GetWorldCorners();
  Box b{corners[0].x, corners[0].x, corners[0].y, corners[0].y};
  for (const auto& c : corners) {
    b.left = std::min(b.left, c.x);
    b.right = std::max(b.right, c.x);
    b.bottom = std::min(b.bottom, c.y);
    b.top = std::max(b.top, c.y);
  }
  return b;
}

class QuestEntryLayoutTest : public popup_test::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    Build();
    entry_ = game::ButtonQuest::Layout(engine::Canvas::CreateRoot("Book"), "Quest0", {430.0f, 140.0f}, nullptr);
  }
  game::ButtonQuest* entry_ = nullptr;
};

TEST_F(QuestEntryLayoutTest, ALongTitleShrinksToFitAndTheNewBadgeLeavesItsLettersClear) {
  engine::Text* title = entry_->m_titleText.get();
  engine::RectTransform* box = engine::UiBuilder::RectOf(title);
  // One title object takes the three texts in turn, so each fit starts from the font size the text
  // before it left behind.
  for (const std::string& text : {std::string("頼まれたお茶をいれる"), std::string("クリスマス：マイレージショップで2回買う"),
                                 std::string("주문받은 차 내기")}) {
    title->text = text;
    entry_->FitTitle();
    EXPECT_LE(title->preferredHeight(), box->size().y) << text;
    EXPECT_GE(title->fontSize, game::ButtonQuest::kTitleMinSize) << text;
  }
  title->text = "주문받은 차 내기";
  entry_->FitTitle();
  // A short title must be back at full size, not keep a size shrunk for a longer one.
  EXPECT_EQ(title->fontSize, game::ButtonQuest::kTitleSize);

  // The badge's box ends left of the title's box or above its first line.
  const Box badge = WorldBox(engine::UiBuilder::RectOf(entry_->m_newIcon.get()));
  const Box text = WorldBox(box);
  // Takes the lines as centred vertically in the box: with a box from 0 to 60 and a text height of
  // 40, the first line's top is 30 + 20 = 50.
  const float firstLineTop = (text.top + text.bottom) / 2.0f + title->preferredHeight() / 2.0f;
  // Either side is enough, and touching edges count as clear.
  EXPECT_TRUE(badge.right <= text.left || badge.bottom >= firstLineTop);
}

}  // namespace
