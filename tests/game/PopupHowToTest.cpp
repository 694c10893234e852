// How-to pages: labels placed, aligned and faded as their rows say; an unknown page leaves the last.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/data/HowToData.h"
#include "game/popup/PopupHowto.h"
#include "tests/game/PopupFixture.h"

TEST_F(PopupFixture, PopupHowToAlignsAndFadesLabelsFromTheirRows) {
  game::PopupHowto* howto = game::PopupHowto::Layout(manager);
  struct Case {
    const char* w;
    const char* h;
    const char* a;
    engine::TextAnchor anchor;
    float alpha;
  } cases[] = {{"3", "1", "0.5", engine::TextAnchor::UpperRight, 0.5f},
               {"", "", "", engine::TextAnchor::MiddleCenter, 0.0f},
               {"1", "3", "1", engine::TextAnchor::LowerLeft, 1.0f}};
  for (const Case& c : cases) {
    game::HowToData row;
    row.textcode = "howto_TeaMake_1";
    row.fontsize = "40";
    row.posx = "12";
    row.posy = "x";
    row.alignmentw = c.w;
    row.alignmenth = c.h;
    row.a = c.a;
    howto->Set_Howto(row);
    auto* text = howto->m_textObjs.back()->GetComponent<engine::Text>();
    EXPECT_EQ(text->alignment, c.anchor) << c.w << "," << c.h;
    EXPECT_FLOAT_EQ(text->color.a, c.alpha);
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_FLOAT_EQ(text->transform()->localPosition().y, 0.0f);
  }
}

TEST_F(PopupFixture, PopupHowToUnknownPageKeepsThePreviousOne) {
  game::PopupHowto* howto = game::PopupHowto::Layout(manager);
  howto->gameObject()->SetActive(true);
  howto->Init_Howto("Howto_TeaMake");
  const size_t labels = howto->m_textObjs.size();
  ASSERT_GT(labels, 0u);
  howto->Init_Howto("Howto_Nothing");
  EXPECT_EQ(howto->m_textObjs.size(), labels);
}
