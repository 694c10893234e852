// How-to pages: labels placed, aligned and faded as their rows say; an unknown page leaves the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

namespace {
// WCAG relative luminance and contrast, so "reads on its ground" is a number.
float Luminance(engine::Color c) {
  auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
float Contrast(engine::Color a, engine::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
}  // namespace

// The page's title stands on the cream ribbon, its captions on the dark board: each preset keeps a colour
// that reads on its own ground (the rows once turned every label white, the title too).
TEST_F(PopupFixture, PopupHowToLabelsReadOnTheirGround) {
  game::PopupHowto* howto = game::PopupHowto::Layout(manager);
  const engine::Color ribbon{1.0f, 0.957f, 0.878f, 1.0f};  // #FFF4E0, the pages' title ribbon
  const engine::Color board{0.27f, 0.33f, 0.30f, 1.0f};    // #45544D, the pages' board
  struct Case {
    const char* preset;
    engine::Color ground;
  } cases[] = {{"DizozevaRed", ribbon}, {"DizozevaWhite", board}};
  for (const Case& c : cases) {
    game::HowToData row;
    row.textcode = "howto_TeaMake_1";
    row.fontsize = "40";
    row.a = "1";
    row.materialpreset = c.preset;
    howto->Set_Howto(row);
    const engine::Color shown = howto->m_textObjs.back()->GetComponent<engine::Text>()->color;
    EXPECT_GE(Contrast(shown, c.ground), 4.5f) << c.preset;
    EXPECT_FLOAT_EQ(shown.a, 1.0f) << c.preset;
  }
}
