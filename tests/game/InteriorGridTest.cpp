#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/interior/InteriorGrid.h"

namespace {

using game::InteriorGrid;
using Mask = InteriorGrid::Mask;

// A mask drawn as rows from the top down: '.' empty, 'R' red, 'B' blue, 'G' green, 'M' magenta.
Mask Draw(const std::vector<std::string>& rows) {
  Mask m;
  m.h = static_cast<int>(rows.size());
  m.w = static_cast<int>(rows[0].size());
  m.cells.assign(static_cast<size_t>(m.w * m.h), InteriorGrid::Empty);
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      const char c = rows[static_cast<size_t>(m.h - 1 - y)][static_cast<size_t>(x)];
      const int v = c == 'R' ? InteriorGrid::RED : c == 'B' ? InteriorGrid::BLUE : c == 'G' ? InteriorGrid::GREEN
                    : c == 'M' ? InteriorGrid::MAGENTA : InteriorGrid::Empty;
      if (v == InteriorGrid::GREEN) m.green = true;
      m.cells[static_cast<size_t>(x * m.h + y)] = v;
    }
  }
  InteriorGrid::Measure(m);
  return m;
}

TEST(InteriorGridTest, TileCountsRoundAStartedTileUp) {
  const struct {
    float pixels;
    int tiles;
  } cases[] = {{96.0f, 3}, {97.0f, 4}, {96.5f, 3}, {32.0f, 1}, {33.0f, 2}, {0.0f, 1}, {416.0f, 13}};
  for (const auto& c : cases) EXPECT_EQ(InteriorGrid::TileCount(c.pixels), c.tiles) << c.pixels;
}

TEST(InteriorGridTest, MaskPixelsReadAsPureColours) {
  const struct {
    engine::Color pixel;
    InteriorGrid::State state;
  } cases[] = {
      {{0, 0, 1, 1}, InteriorGrid::BLUE},      {{0, 0, 0.5f, 1}, InteriorGrid::BLUE},  {{0.5f, 0, 0, 1}, InteriorGrid::Empty},
      {{1, 0, 0, 1}, InteriorGrid::RED},       {{0, 1, 0, 1}, InteriorGrid::GREEN},    {{1, 0, 1, 1}, InteriorGrid::MAGENTA},
      {{0, 0, 1, 0}, InteriorGrid::Empty},     {{0, 0, 0, 0}, InteriorGrid::Empty},    {{1, 1, 1, 1}, InteriorGrid::Empty},
  };
  for (const auto& c : cases) EXPECT_EQ(InteriorGrid::StateOf(c.pixel), c.state) << c.pixel.r << "," << c.pixel.b;
}

TEST(InteriorGridTest, AMaskIsReadAtTheCentreOfEachCellFromTheBottom) {
  // 64 x 96 pixels: 2 columns, 3 rows; the bottom row blue, the top left green.
  const Mask m = InteriorGrid::BuildMask(64, 96, [](int x, int y) {
    if (y < 32) return engine::Color{0, 0, 1, 1};
    if (y >= 64 && x < 32) return engine::Color{0, 1, 0, 1};
    return engine::Color{1, 0, 0, 1};
  });
  EXPECT_EQ(m.w, 2);
  EXPECT_EQ(m.h, 3);
  EXPECT_EQ(m.At(0, 0), InteriorGrid::BLUE);
  EXPECT_EQ(m.At(1, 1), InteriorGrid::RED);
  EXPECT_EQ(m.At(0, 2), InteriorGrid::GREEN);
  EXPECT_TRUE(m.green);
  // Without a mask picture everything blocks.
  const Mask blocked = InteriorGrid::BlockedMask(97.0f, 32.0f);
  EXPECT_EQ(blocked.w, 4);
  EXPECT_EQ(blocked.h, 1);
  for (int v : blocked.cells) EXPECT_EQ(v, InteriorGrid::RED);
}

TEST(InteriorGridTest, ExtentsTakeTheLastEmptyColumnAndOnlyThenTheFirstEmptyRow) {
  // Columns 0-2 coloured, 3-4 empty: the width ends at the last empty column, the height stays whole.
  const Mask wide = Draw({".....", "RRR..", "RRR.."});
  EXPECT_EQ(wide.startX, 0);
  EXPECT_EQ(wide.endX, 4);
  EXPECT_EQ(wide.startY, 0);
  EXPECT_EQ(wide.endY, 3);
  // No empty column after the coloured ones: the first empty row above them ends the height.
  const Mask tall = Draw({"...", "...", "BBB", "RRR"});
  EXPECT_EQ(tall.endX, 3);
  EXPECT_EQ(tall.endY, 2);
  const Mask raised = Draw({"RR", "..", ".."});
  EXPECT_EQ(raised.startY, 2);
}

TEST(InteriorGridTest, PositionsTurnIntoTilesByTruncation) {
  // Just left of the grid's origin is still column 0.
  EXPECT_EQ(InteriorGrid::Index(-7.21f, 0.0f, 1, 1)[0], 0);
  EXPECT_EQ(InteriorGrid::Index(2.32f, -1.6f, 5, 13), (std::array<int, 2>{29, 25}));
  // An odd item snaps back onto the position it was read from.
  const std::array<float, 2> at = InteriorGrid::SnapPosition(29, 25, 5, 13);
  EXPECT_NEAR(at[0], 2.32f, 1e-5f);
  EXPECT_NEAR(at[1], -1.6f, 1e-5f);
  // Even sizes sit half a tile lower and further left.
  const std::array<float, 2> even = InteriorGrid::SnapPosition(29, 25, 4, 4);
  EXPECT_NEAR(even[0], 2.16f, 1e-5f);
  EXPECT_NEAR(even[1], -1.76f, 1e-5f);
  const std::array<float, 2> plain = InteriorGrid::TilePosition(0, 0);
  EXPECT_NEAR(plain[0], -6.96f, 1e-5f);
  EXPECT_NEAR(plain[1], -9.6f, 1e-5f);
}

TEST(InteriorGridTest, TheTileBoxDependsOnTheHeightsParity) {
  EXPECT_EQ(InteriorGrid::TileBox(10, 25, 5, 13), (std::array<int, 2>{8, 19}));
  EXPECT_EQ(InteriorGrid::TileBox(10, 25, 4, 6), (std::array<int, 2>{8, 23}));
  EXPECT_EQ(InteriorGrid::TileBox(10, 25, 3, 2), (std::array<int, 2>{9, 25}));
}

TEST(InteriorGridTest, TheHallOfAnItemFollowsItsColumns) {
  // Columns 37-41: the first hall when only a whole item counts, the second when any part does.
  EXPECT_FALSE(InteriorGrid::InSecondHall(39, 5, 1));
  EXPECT_TRUE(InteriorGrid::InSecondHall(39, 5, 0));
  EXPECT_TRUE(InteriorGrid::InSecondHall(39, 5, 2));
  // Leftmost column 39.
  EXPECT_TRUE(InteriorGrid::InSecondHall(41, 5, 1));
  EXPECT_FALSE(InteriorGrid::InSecondHall(30, 5, 0));
}

class InteriorGridRulesTest : public ::testing::Test {
 protected:
  InteriorGrid grid_{InteriorGrid::kColumnsOneHall};
  // A chair 5 x 13 tiles whose lowest five rows are solid, the top one of them a seat.
  Mask chair_ = Draw({".....", ".....", ".....", ".....", ".....", ".....", ".....", ".....", "BBBBB", "RRRRR", "RRRRR",
                      "RRRRR", "RRRRR"});
  Mask shelf_ = Draw({"BBBBBBB", "RRRRRRR", "RRRRRRR"});
  Mask kitty_ = Draw({"RRR", "RRR", "RRR"});
};

TEST_F(InteriorGridRulesTest, TheRebuildKeepsTheFloorAndTheSurfacesOfItemsInsideTheGrid) {
  EXPECT_EQ(grid_.Columns(), 39);
  EXPECT_EQ(InteriorGrid(InteriorGrid::kColumnsTwoHalls).Columns(), 73);
  // A shelf hanging half past the left edge: its cells outside are skipped.
  grid_.Rebuild({{&shelf_, 1, 40}});
  EXPECT_EQ(grid_.Cell(0, 18), InteriorGrid::BLUE);
  EXPECT_EQ(grid_.Cell(0, 19), InteriorGrid::Empty);
  EXPECT_EQ(grid_.Cell(0, 41), InteriorGrid::BLUE);
  EXPECT_EQ(grid_.Cell(4, 41), InteriorGrid::BLUE);
  EXPECT_EQ(grid_.Cell(5, 41), InteriorGrid::Empty);
  EXPECT_EQ(grid_.Cell(0, 40), InteriorGrid::Empty);  // red cells never reach the grid
  grid_.Rebuild({{&shelf_, 37, 59}});                  // past the right and the top
  EXPECT_EQ(grid_.Cell(38, 59), InteriorGrid::Empty);
  EXPECT_EQ(grid_.Cell(38, 58), InteriorGrid::Empty);
}

TEST_F(InteriorGridRulesTest, FloorItemsStandOnTheFloorLineOrOnSurfaces) {
  grid_.Rebuild({});
  // Standing on the floor line: rows from 19 up.
  const InteriorGrid::Placed onFloor{&chair_, 10, 25};
  EXPECT_FALSE(grid_.Is_Collision(onFloor, false));
  EXPECT_TRUE(grid_.Is_BottomTouch(onFloor));
  // One row lower its lowest coloured row lies in the floor band.
  EXPECT_TRUE(grid_.Is_Collision({&chair_, 10, 24}, false));
  // One row higher it floats.
  const InteriorGrid::Placed floating{&chair_, 10, 26};
  EXPECT_FALSE(grid_.Is_Collision(floating, false));
  EXPECT_FALSE(grid_.Is_BottomTouch(floating));
  // On a shelf's top row, under every column of the kitty.
  grid_.Rebuild({{&shelf_, 10, 40}});
  EXPECT_TRUE(grid_.Is_BottomTouch({&kitty_, 10, 43}));
  EXPECT_FALSE(grid_.Is_BottomTouch({&kitty_, 13, 43}));  // one column beyond the shelf's end
  // A one-tile-wide item never rests on anything.
  const Mask stick = Draw({"R", "R", "R"});
  grid_.Rebuild({});
  EXPECT_FALSE(grid_.Is_BottomTouch({&stick, 10, 20}));
}

TEST_F(InteriorGridRulesTest, TheBoundsRuleSparesCeilingItemsAllButTheRightEdge) {
  const Mask lamp = Draw({"MMM", "MMM", "MMM"});
  const struct {
    const char* what;
    InteriorGrid::Placed item;
    bool ceiling;
    bool collides;
  } cases[] = {
      {"wall item inside", {&shelf_, 10, 40}, false, false},
      {"left of the grid", {&shelf_, 2, 40}, false, true},
      {"above the grid", {&shelf_, 10, 59}, false, true},
      {"past the right edge", {&shelf_, 36, 40}, false, true},
      {"in the floor band", {&shelf_, 10, 19}, false, true},
      {"ceiling left of the grid", {&lamp, 0, 59}, true, false},
      {"ceiling above the grid", {&lamp, 10, 60}, true, false},
      {"ceiling in the floor band", {&lamp, 10, 5}, true, false},
      {"ceiling past the right edge", {&lamp, 38, 59}, true, true},
  };
  for (const auto& c : cases) EXPECT_EQ(grid_.Is_Collision(c.item, c.ceiling), c.collides) << c.what;
  EXPECT_TRUE(InteriorGrid::Is_CeilingTouch(9.3f, 32.0f));
  EXPECT_FALSE(InteriorGrid::Is_CeilingTouch(9.2f, 32.0f));
}

}  // namespace
