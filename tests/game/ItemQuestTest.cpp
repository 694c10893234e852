/*
 * Drives a single quest icon through its two initializers and checks the clear flag, mark, count
 * text, scale and picture position that result. The fixture makes a fresh canvas and icon for each
 * test, while item codes and held amounts go through the shared ItemManager instance. The tests
 * that depend on stock therefore set it with Hold before they initialize the icon, then read the
 * outcome from the icon's own objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/quest/Item_Quest.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::ItemManager;
using game::Item_Quest;
using TYPE = Item_Quest::TYPE;

// One quest icon on a canvas, set up against the shipped catalogue.
class ItemQuestTest : public manager_test::ManagerTestFixture {
 protected:
  ItemQuestTest() : ManagerTestFixture("item-quest") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    canvas_ = engine::Canvas::CreateRoot("Canvas");
    icon_ = Item_Quest::Layout(canvas_, "Icon");
  }
  static int Code(const std::string& name) {
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
    // An unknown name gives 0, the same code the plain-icon test passes for names that are no
    // items.
    return info ? info->m_iItemCode : 0;
  }
  // Writes through the looked-up entry without a null check, so the name must be in the catalogue.
  // The amount stays until the next Hold on that name.
  static void Hold(const std::string& name, int count) { ItemManager::instance()->Get_ItemInfo(name)->m_iItemCount = count; }
  bool MarkShown() const { return icon_->m_okIcon->activeSelf(); }
  bool CountShown() const { return icon_->m_textCount->gameObject()->activeSelf(); }

  engine::GameObject* canvas_ = nullptr;
  Item_Quest* icon_ = nullptr;
};

TEST_F(ItemQuestTest, NeededItemsAreJudgedByTheStockAndShowTheirProgress) {
  struct Case {
    const char* what;
    const char* name;
    int held, count;
    const char* kind;
    bool clear, mark, countShown;
    const char* text;
  };
  // Progress is capped at the need: 5 held against 3 reads "3/3", not "5/3".
  const Case cases[] = {
      {"money short: the count in hundredths, no mark", "Dollar", 0, 12345, "", false, false, true, "123.45"},
      {"money held: the mark", "Dollar", 20000, 12345, "", true, true, false, ""},
      {"a count of 0 shows neither mark nor count", "Greentea_1", 0, 0, "", true, false, false, ""},
      {"a tea short shows how far the player has come", "Greentea_1", 1, 3, "", false, false, true, "1/3"},
      {"a daily quest's own counter is never judged from the stock", "Greentea_1", 9, 3, "DailyQuest", false, false, true, "3"},
      {"a tea met shows it whole, with the mark", "Greentea_1", 5, 3, "", true, true, true, "3/3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All rows share one icon, so its mark, count and text are reset first. Otherwise a row
    // expecting an empty text could see what the row before it left.
    icon_->m_okIcon->SetActive(false);
    icon_->m_textCount->gameObject()->SetActive(false);
    icon_->m_textCount->text.clear();
    Hold(c.name, c.held);
    ASSERT_TRUE(icon_->Initialize(Code(c.name), c.count, TYPE::NEED, c.name, c.kind));
    EXPECT_EQ(icon_->IsClear(), c.clear);
    EXPECT_EQ(MarkShown(), c.mark);
    EXPECT_EQ(CountShown(), c.countShown);
    EXPECT_EQ(icon_->m_textCount->text, c.text);
  }
}

TEST_F(ItemQuestTest, RewardsAndGiftsShowNoMarkAndGiftsAreHalfSize) {
  // Holding 50 against a count of 2 would satisfy a need, so a false IsClear shows that a reward
  // is not judged by the stock.
  Hold("Greentea_1", 50);
  ASSERT_TRUE(icon_->Initialize(Code("Greentea_1"), 2, TYPE::GAIN, "Greentea_1", ""));
  EXPECT_FALSE(icon_->IsClear());
  EXPECT_FALSE(MarkShown());
  EXPECT_EQ(icon_->m_textCount->text, "2");
  ASSERT_TRUE(icon_->Initialize(Code("Greentea_1"), 2, TYPE::GIVE, "Greentea_1", ""));
  EXPECT_FLOAT_EQ(icon_->transform()->localScale().x, 0.5f);
  EXPECT_FALSE(MarkShown());
}

TEST_F(ItemQuestTest, NamesThatAreNoItemsArePlainIconsPlacedByName) {
  struct Case {
    const char* name;
    float x, y;
  };
  for (const Case& c : {Case{"shelf_2", -5.0f, 57.0f}, Case{"guide_hand", 0.0f, -9.0f}, Case{"icon_random", 0.0f, -9.0f}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(icon_->Initialize(0, 3, TYPE::NEED, c.name, ""));
    // The position is read from the picture's own rect, not from the icon's root.
    const engine::Vector2 at = engine::UiBuilder::RectOf(icon_->m_sprite.get())->anchoredPosition();
    EXPECT_FLOAT_EQ(at.x, c.x);
    EXPECT_FLOAT_EQ(at.y, c.y);
    EXPECT_FALSE(icon_->IsClear());
    EXPECT_FALSE(MarkShown());
    EXPECT_FALSE(CountShown());
  }
}

TEST_F(ItemQuestTest, TheDisplayFormShowsThePictureAlone) {
  // With 0 held against 500 the first call leaves the count showing, so the display form has to
  // hide it itself.
  Hold("Dollar", 0);
  ASSERT_TRUE(icon_->Initialize(Code("Dollar"), 500, TYPE::NEED, "Dollar", ""));
  ASSERT_TRUE(icon_->Initialize_ForDisplay("Dollar"));
  EXPECT_FALSE(MarkShown());
  EXPECT_FALSE(CountShown());
  EXPECT_FALSE(icon_->IsClear());
}

}  // namespace
