// A reward card's count stands on its card: a long one ("100.00" money, a large gift) is set in smaller
// type until it fits the card's width, a short one keeps the full type, and the count never reaches past
// the picture it is written on.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/events/Popup_DailyCheckSlot.h"
#include "game/widgets/CountFit.h"
#include "game/widgets/Item_UI.h"

namespace {

using engine::GameObject;

GameObject* Screen() {
  GameObject* root = GameObject::Create("Screen");
  engine::UiBuilder::CreateRect(root, "Canvas", {1080.0f, 1920.0f});
  return root;
}

TEST(RewardCountFitTest, ACountFitsTheCardItIsWrittenOn) {
  engine::Engine engine;
  GameObject* screen = Screen();
  struct Case {
    float cardSize;  // the popups' slots are 200, the mail's 160
    const char* count;
    bool fullType;
  };
  const Case cases[] = {{200.0f, "x5", true},          {200.0f, "100.00", true},     {200.0f, "12,345.67", false},
                        {160.0f, "x30", true},         {160.0f, "1,000.00", false}, {160.0f, "x100000", false}};
  for (const Case& c : cases) {
    game::Item_UI* slot = game::Item_UI::Layout(screen, "Slot", {c.cardSize, c.cardSize});
    slot->Show_Count(c.count);
    engine::Text* count = slot->m_textCount.get();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text, c.count);
    const engine::Rect box = count->rectTransform()->worldRect();
    const engine::Rect card = engine::UiBuilder::RectOf(slot->transform()->Find("Sprite")->gameObject())->worldRect();
    EXPECT_GE(box.xMin(), card.xMin()) << c.count << " in " << c.cardSize;
    EXPECT_LE(box.xMax(), card.xMax()) << c.count << " in " << c.cardSize;
    EXPECT_LE(count->preferredWidth(), box.width) << c.count << " in " << c.cardSize;
    if (c.fullType) EXPECT_EQ(count->fontSize, 36) << c.count << " in " << c.cardSize;
    else EXPECT_LT(count->fontSize, 36) << c.count << " in " << c.cardSize;
    // A short count after a long one grows back to the full type.
    slot->Show_Count("x1");
    EXPECT_EQ(count->fontSize, 36) << c.count << " in " << c.cardSize;
  }
}

TEST(RewardCountFitTest, ADayOfTheCheckInFitsItsCount) {
  engine::Engine engine;
  GameObject* cell = engine::UiBuilder::CreateRect(Screen(), "Cell", {128.0f, 160.0f})->gameObject();
  engine::Text* label = game::Popup_DailyCheckSlot::CountLabel(cell, 108.0f, 58.0f);
  for (const char* count : {"x3", "50.00", "100.00", "10,000.00"}) {
    game::CountFit::Write(label, count, game::Popup_DailyCheckSlot::kCountSize);
    EXPECT_LE(label->preferredWidth(), label->rectTransform()->rect().width) << count;
    EXPECT_LE(label->fontSize, game::Popup_DailyCheckSlot::kCountSize) << count;
    EXPECT_GE(label->fontSize, game::CountFit::kMinSize) << count;
  }
}

}  // namespace
