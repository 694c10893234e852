/*
 * Drives the item slot and the doll slot through their public calls and checks what they then
 * show: sprite, count text, tint, skeleton attachments and saved names. Each test lays out its own
 * slot under the fixture's canvas, and item codes are looked up by name, so the tests don't depend
 * on the numbers in the tables.
 */
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonInstance.h"
#include "game/doll/DollObject.h"
#include "game/widgets/Item_UI.h"
#include "game/widgets/Item_UI_Doll.h"
#include "tests/game/WidgetSlotsFixture.h"

using game::Item_UI;

namespace {

TEST_F(WidgetFixture, SlotShowsEveryCatalogueItemByCode) {
  Item_UI* slot = Item_UI::Layout(canvas, "Slot");
  // One slot is reused for the whole catalogue, so it also has to replace what the previous item
  // left behind; it is switched on again before each item.
  for (const auto& info : items->m_itemList) {
    slot->gameObject()->SetActive(true);
    ASSERT_TRUE(slot->Initialize(info->m_iItemCode)) << info->m_strVariableName;
    EXPECT_EQ(slot->ITEM_CODE(), info->m_iItemCode);
    // Names containing _Repair are only checked for their code, not for a picture.
    if (info->m_strVariableName.find("_Repair") == std::string::npos) {
      EXPECT_TRUE(slot->m_sprite->sprite) << info->m_strVariableName;
      EXPECT_TRUE(slot->m_sprite->gameObject()->activeSelf());
    }
  }
  // A code outside the catalogue makes Initialize return false.
  EXPECT_FALSE(slot->Initialize(424242));
}

TEST_F(WidgetFixture, CountIsHundredthsForDollarOnly) {
  Item_UI* slot = Item_UI::Layout(canvas, "Slot");
  slot->Init_Item_Count(Code("Dollar"), 12345);
  EXPECT_EQ(slot->m_textCount->text, "123.45");
  slot->Init_Item_Count("Dirt1", 12345);
  EXPECT_EQ(slot->m_textCount->text, "12345");
  // An unknown code leaves the earlier text alone: it stays 12345 and does not become 7.
  slot->Init_Item_Count(424242, 7);
  EXPECT_EQ(slot->m_textCount->text, "12345");
}

TEST_F(WidgetFixture, ThreadDrawnTwiceKeepsOneTintedLine) {
  Item_UI* slot = Item_UI::Layout(canvas, "Slot");
  slot->Initialize(Code("thread_2024"));
  slot->Initialize(Code("thread_2024"));
  Frame();
  int lines = 0;
  // rfind with position 0 matches only at the start, so this counts children whose names begin
  // with Sprite. A line left over from the first Initialize would make the count 3.
  for (engine::Transform* child : slot->transform()->children()) lines += child->gameObject()->name().rfind("Sprite", 0) == 0 ? 1 : 0;
  EXPECT_EQ(lines, 2);  // the picture and one line copy
  EXPECT_TRUE(slot->m_line);
  // 0xE8 is 232, so the red channel is expected near 0.91.
  EXPECT_NEAR(slot->m_sprite->color.r, 0xE8 / 255.0f, 1e-4);
}

TEST_F(WidgetFixture, TapWithoutScrollCallsBackWithTheCode) {
  Item_UI* slot = Item_UI::Layout(canvas, "Slot");
  slot->Initialize(Code("Dirt1"));
  int tapped = 0;
  slot->Set_ClickFunc([&](int code) { tapped = code; });
  slot->OnClick();
  EXPECT_EQ(tapped, Code("Dirt1"));
}

// One rule for every doll view: the whole second piece of the doll's name names its pattern.
TEST_F(WidgetFixture, DollPartsUseTheWholeSecondPiece) {
  struct Case { const char* doll; const char* tail; };
  // Doll_21 is the telling case: reading only the first digit would ask for doll_tail_2.
  for (Case c : {Case{"Doll_21", "doll_tail_21"}, Case{"Doll_5", "doll_tail_5"}, Case{"Doll_1", "doll_tail_1"}}) {
    game::Item_UI_Doll* slot = game::Item_UI_Doll::Layout(canvas, c.doll);
    EXPECT_TRUE(slot->Initialize(Code(c.doll), nullptr));
    engine::SkeletonInstance* drawn = game::DollObject::View(slot->m_dollSpine.get());
    ASSERT_TRUE(drawn && drawn->valid()) << c.doll;
    const engine::Slot* tail = drawn->skeleton()->FindSlot("tail_back");
    ASSERT_TRUE(tail && tail->attachment()) << c.doll;
    EXPECT_EQ(tail->attachment()->sprite, c.tail);
    EXPECT_TRUE(slot->m_dollSpine->activeSelf());
  }
}

TEST_F(WidgetFixture, SpecialDollNeedsASavedDoll) {
  game::Item_UI_Doll* slot = game::Item_UI_Doll::Layout(canvas, "Doll");
  // Without a save under the key the call returns false and the doll object stays hidden.
  EXPECT_FALSE(slot->Initialize_specialDoll("Nobody", nullptr, false));
  EXPECT_FALSE(slot->m_dollSpine->activeSelf());
  // The key and the display name differ on purpose, so that CODE() and NAME() below cannot be
  // mixed up unnoticed.
  game::SaveManager::instance()->Save_DollInfo("Slot_A", "Momo", {8131, 8132, 8133, 8134, 8135}, {0, 0, 0, 0, 0}, 10, false);
  EXPECT_TRUE(slot->Initialize_specialDoll("Slot_A", nullptr, true));
  EXPECT_EQ(slot->NAME(), "Momo");
  EXPECT_EQ(slot->CODE(), "Slot_A");
}

}  // namespace
