#include "engine/render/NineSlice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::string Show(const Rect& r) {
  return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
}

struct Case {
  const char* what;
  Rect rect;
  Vector2 picture;
  Sprite::Border border;
  int cells;
  // The lower left and upper right cells (first and last drawn).
  Rect firstScreen, lastScreen;
  Rect firstUv;
};

// A frame's corners keep their picture size, its middle takes the rest; where the corners do not fit
// they shrink together so they still meet, their inner edges on whole points; insets wider than the
// picture leave it a pixel to stretch;
// a side with no inset draws no cell for it.
const Case kCases[] = {
    {"stretched both ways", {100, 200, 900, 700}, {300, 300}, {60, 60, 60, 60}, 9,
     {100, 200, 60, 60}, {940, 840, 60, 60}, {0, 0, 0.2f, 0.2f}},
    {"uneven insets", {0, 0, 400, 100}, {240, 100}, {30, 48, 30, 30}, 9,
     {0, 0, 30, 48}, {370, 70, 30, 30}, {0, 0, 0.125f, 0.48f}},
    {"narrower than its two ends", {10, 0, 20, 40}, {400, 40}, {20, 19, 20, 19}, 6,
     {10, 0, 10, 19}, {20, 21, 10, 19}, {0, 0, 0.05f, 0.475f}},
    {"ends only across", {0, 0, 500, 12}, {240, 12}, {8, 0, 8, 0}, 3,
     {0, 0, 8, 12}, {492, 0, 8, 12}, {0, 0, 8.0f / 240.0f, 1}},
    {"insets wider than the picture", {0, 0, 300, 300}, {100, 100}, {60, 60, 60, 60}, 9,
     {0, 0, 50, 50}, {251, 251, 49, 49}, {0, 0, 0.495f, 0.495f}},
};

}  // namespace

TEST(NineSliceTest, CutsTheRectangleIntoCornersEdgesAndMiddle) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const NineSlice::Cells cells = NineSlice::Cut(c.rect, c.picture, c.border);
    ASSERT_EQ(cells.count, c.cells);
    EXPECT_EQ(Show(cells.cell[0].screen), Show(c.firstScreen));
    EXPECT_EQ(Show(cells.cell[cells.count - 1].screen), Show(c.lastScreen));
    EXPECT_NEAR(cells.cell[0].uv.width, c.firstUv.width, 1e-4f);
    EXPECT_NEAR(cells.cell[0].uv.height, c.firstUv.height, 1e-4f);
    // The cells tile the rectangle exactly, and the picture too.
    float area = 0, uvArea = 0;
    for (const NineSlice::Cell& cell : cells) {
      area += cell.screen.width * cell.screen.height;
      uvArea += cell.uv.width * cell.uv.height;
      EXPECT_GE(cell.screen.x, c.rect.x);
      EXPECT_LE(cell.screen.xMax(), c.rect.xMax() + 1e-3f);
    }
    EXPECT_NEAR(area, c.rect.width * c.rect.height, 1.0f);
    if (c.cells == 9) {
      EXPECT_NEAR(uvArea, 1.0f, 1e-4f);  // a squeezed-out middle shows none of its part
    }
  }
}

TEST(NineSliceTest, NothingToCutGivesNoCells) {
  EXPECT_EQ(NineSlice::Cut({0, 0, 0, 50}, {100, 100}, {10, 10, 10, 10}).count, 0);
  EXPECT_EQ(NineSlice::Cut({0, 0, 50, 50}, {0, 100}, {10, 10, 10, 10}).count, 0);
}
