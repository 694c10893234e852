/*
 * Checks shared constants and helpers: colours parsed from hex text, the placement tints and the
 * number of doll slots.
 */
#include <gtest/gtest.h>

#include "game/core/Constant.h"
#include "game/core/Datas.h"
#include "game/core/GameConstant.h"

using engine::Color;
using game::Constant;

namespace {

TEST(ConstantTest, HexColoursParseWithTheGamesOwnHash) {
  struct Case {
    const char* text;
    Color expected;
  };
  // Six digits give alpha 1 and eight carry their own: hex 80 is 128, and 128 / 255 is 0.502. A
  // leading '#', a letter past F, five digits or empty text all give zeros, alpha included.
  const Case cases[] = {
      {"CEB6AD", {0.808f, 0.714f, 0.678f, 1.0f}},
      {"ceb6ad", {0.808f, 0.714f, 0.678f, 1.0f}},
      {"FF000080", {1.0f, 0.0f, 0.0f, 0.502f}},
      {"#CEB6AD", {0.0f, 0.0f, 0.0f, 0.0f}},
      {"GHIJKL", {0.0f, 0.0f, 0.0f, 0.0f}},
      {"CEB6A", {0.0f, 0.0f, 0.0f, 0.0f}},
      {"", {0.0f, 0.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    const Color got = Constant::Convert_HexToColor(c.text);
    EXPECT_NEAR(got.r, c.expected.r, 0.002f) << c.text;
    EXPECT_NEAR(got.g, c.expected.g, 0.002f) << c.text;
    EXPECT_NEAR(got.b, c.expected.b, 0.002f) << c.text;
    EXPECT_NEAR(got.a, c.expected.a, 0.002f) << c.text;
  }
}

TEST(ConstantTest, PlacementTintsCopyTheRedOfThePalette) {
  EXPECT_EQ(Constant::g_colCantMove.r, Constant::g_colRed.r);
  EXPECT_EQ(Constant::g_colCantMoveConst.b, Constant::g_colRed.b);
  EXPECT_FLOAT_EQ(Constant::g_colCantMove.a, 0.5f);
  EXPECT_FLOAT_EQ(Constant::g_colCantMoveConst.a, 0.7f);
  EXPECT_FLOAT_EQ(Constant::g_threeDays, 3.0f * 86400.0f);
}

TEST(ConstantTest, CustomDollSlotsCountPacksByTwelve) {
  // Both results fit 15 plus the first argument plus 12 for each pack: 15 + 0 + 24 = 39 and 15 + 1
  // + 0 = 16.
  EXPECT_EQ(game::GameConstant::CustomDollSlots(0, 2), 39);
  EXPECT_EQ(game::GameConstant::CustomDollSlots(1, 0), 16);
  EXPECT_TRUE(game::Datas::SERVER_ID().empty());
}

}  // namespace
