// The painter skips draw calls that cannot reach the screen or the clip; these show that nothing
// that does reach them is lost, and that the clear still leaves its bars where the picture is not 9:16.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "engine/render/DrawBounds.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

constexpr Color kBackground{20 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1.0f};
constexpr Color kRed{1, 0, 0, 1};

bool Near(float a, float b) { return std::abs(a - b) < 0.01f; }
bool IsRed(const Color& c) { return Near(c.r, 1) && Near(c.g, 0) && Near(c.b, 0); }
bool IsBackground(const Color& c) { return Near(c.r, kBackground.r) && Near(c.g, kBackground.g) && Near(c.b, kBackground.b); }

Sprite Box() {
  Sprite s;
  s.shape = Sprite::Shape::Box;
  s.color = Color::white();
  return s;
}

TextLayoutResult OneRun(Vector2 position, float width, float height, int fontSize) {
  TextLayoutResult t;
  TextRun run;
  run.text = "x";
  run.fontSize = fontSize;
  run.position = position;
  run.width = width;
  run.height = height;
  run.lineBottom = position.y;
  t.runs.push_back(run);
  t.size = {width, height};
  return t;
}

}  // namespace

// Draws whose rect as given lies off the screen or outside the clip, but whose pixels do not: each
// must still paint the pixel named.
struct ReachingDraw {
  const char* name;
  std::function<void(Painter&)> draw;
  int x, y;
};

class RenderCullingReachTest : public ::testing::TestWithParam<ReachingDraw> {};

TEST_P(RenderCullingReachTest, StillPaintsWhatItReaches) {
  OffscreenTarget target;
  ASSERT_TRUE(target.ok());
  target.painter().Clear(kBackground);
  GetParam().draw(target.painter());
  EXPECT_TRUE(IsRed(target.PixelAt(GetParam().x, GetParam().y))) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Draws, RenderCullingReachTest,
    ::testing::Values(
        // A negative width mirrors the sprite back onto the screen from an x beyond its right edge.
        ReachingDraw{"mirrored sprite", [](Painter& p) { p.DrawSprite(Box(), {1100, 100, -200, 100}, kRed); }, 1000, 150},
        // Off the left edge as given, turned a quarter about its centre it lies across the screen's edge.
        ReachingDraw{"turned sprite", [](Painter& p) { p.DrawSprite(Box(), {-70, 500, 60, 400}, kRed, 90.0f); }, 100, 700},
        ReachingDraw{"fill half in the clip",
                     [](Painter& p) {
                       p.PushClip({500, 500, 100, 100});
                       p.FillRect({400, 400, 150, 150}, kRed);
                       p.PopClip();
                     },
                     520, 520},
        ReachingDraw{"circle from off the top", [](Painter& p) { p.FillCircle({540, 1950}, 60, kRed); }, 540, 1905},
        ReachingDraw{"radial over the bottom edge", [](Painter& p) { p.DrawRadial(Box(), {500, -50, 100, 100}, kRed, 1.0f); }, 550, 20},
        ReachingDraw{"region from off the right",
                     [](Painter& p) { p.DrawSpriteRegion(Box(), {1000, 900, 200, 100}, {0, 0, 1, 1}, kRed); }, 1050, 950}),
    [](const ::testing::TestParamInfo<ReachingDraw>& info) {
      std::string n = info.param.name;
      for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return n;
    });

TEST(RenderCullingTest, DrawsWhollyOutsideTheClipLeaveItAlone) {
  OffscreenTarget target;
  ASSERT_TRUE(target.ok());
  Painter& p = target.painter();
  p.Clear(kBackground);
  p.PushClip({100, 100, 100, 100});
  p.FillRect({300, 300, 50, 50}, kRed);
  p.DrawSprite(Box(), {0, 0, 90, 90}, kRed);
  p.PopClip();
  EXPECT_TRUE(IsBackground(target.PixelAt(320, 320)));
  EXPECT_TRUE(IsBackground(target.PixelAt(50, 50)));
  // Once the clip is gone the whole screen takes paint again.
  p.FillRect({300, 300, 50, 50}, kRed);
  EXPECT_TRUE(IsRed(target.PixelAt(320, 320)));
}

// The clear: one colour over a picture of the screen's shape, black bars beside a picture of another.
struct ClearCase {
  int width, height;
  int barX, barY;  // a pixel outside the 9:16 picture, or -1
};

class RenderClearTest : public ::testing::TestWithParam<ClearCase> {};

TEST_P(RenderClearTest, ColoursThePictureAndLeavesTheBarsBlack) {
  const ClearCase& c = GetParam();
  OffscreenTarget target(c.width, c.height);
  ASSERT_TRUE(target.ok());
  target.painter().Clear(kRed);
  EXPECT_TRUE(IsRed(target.PixelAt(c.width / 2, c.height / 2)));
  // The picture reaches the top and the bottom to within the scaling's rounding.
  EXPECT_TRUE(IsRed(target.PixelAt(c.width / 2, 2)));
  EXPECT_TRUE(IsRed(target.PixelAt(c.width / 2, c.height - 3)));
  if (c.barX >= 0) {
    Color bar = target.PixelAt(c.barX, c.barY);
    EXPECT_TRUE(Near(bar.r, 0) && Near(bar.g, 0) && Near(bar.b, 0));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RenderClearTest,
                         ::testing::Values(ClearCase{1080, 1920, -1, -1}, ClearCase{540, 960, -1, -1},
                                           ClearCase{1000, 1000, 2, 500}, ClearCase{1000, 1000, 997, 500}));

// The boxes the painter judges by.
struct BoundsCase {
  const char* name;
  Rect got;
  Rect want;
};

class DrawBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(DrawBoundsTest, CoversWhatTheCallDraws) {
  const BoundsCase& c = GetParam();
  EXPECT_NEAR(c.got.x, c.want.x, 0.01f) << c.name;
  EXPECT_NEAR(c.got.y, c.want.y, 0.01f) << c.name;
  EXPECT_NEAR(c.got.width, c.want.width, 0.01f) << c.name;
  EXPECT_NEAR(c.got.height, c.want.height, 0.01f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, DrawBoundsTest,
    ::testing::Values(
        BoundsCase{"mirrored both ways", DrawBounds::Normalized({100, 100, -40, -20}), {60, 80, 40, 20}},
        BoundsCase{"a quarter turn about the centre", DrawBounds::Rotated({0, 0, 100, 20}, 90.0f), {40, -40, 20, 100}},
        BoundsCase{"no turn", DrawBounds::Rotated({5, 6, 7, 8}, 0.0f), {5, 6, 7, 8}},
        BoundsCase{"a half turn about a corner", DrawBounds::RotatedAbout({0, 0, 10, 10}, 180.0f, {0, 0}), {-10, -10, 10, 10}},
        // A run at (10, 5), 50 x 20 at size 16 with an outline of 2: padded by the size and the outline.
        BoundsCase{"a text run", DrawBounds::Text(OneRun({10, 5}, 50, 20, 16), {100, 200}, 2.0f, 0.0f, {}),
                   {92, 187, 86, 56}}),
    [](const ::testing::TestParamInfo<BoundsCase>& info) {
      std::string n = info.param.name;
      for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return n;
    });

TEST(DrawBoundsReachTest, EdgesThatOnlyTouchStillCountWithinTheSlack) {
  const Rect screen{0, 0, 1080, 1920};
  EXPECT_TRUE(DrawBounds::Reaches({-10, 0, 10, 10}, screen));  // touching: a filtered edge may bleed in
  EXPECT_FALSE(DrawBounds::Reaches({-20, 0, 10, 10}, screen));
  EXPECT_FALSE(DrawBounds::Reaches({0, 1930, 10, 10}, screen));
  EXPECT_TRUE(DrawBounds::Reaches({1075, 1915, 100, 100}, screen));
}

// A kept frame replayed paints what drawing it directly paints.
TEST(DrawListTest, ReplayPaintsWhatTheCallsPaint) {
  DrawList list;
  list.Clear(kBackground);
  list.PushClip({0, 0, 540, 1920});
  list.FillRect({500, 500, 100, 100}, kRed);
  list.PopClip();
  list.DrawSprite(Box(), {800, 800, 50, 50}, kRed, 0.0f, {false, false, false});
  EXPECT_EQ(list.size(), 5u);
  OffscreenTarget target;
  ASSERT_TRUE(target.ok());
  list.Replay(target.painter());
  EXPECT_TRUE(IsRed(target.PixelAt(520, 520)));
  EXPECT_TRUE(IsBackground(target.PixelAt(580, 520)));  // cut by the clip
  EXPECT_TRUE(IsRed(target.PixelAt(825, 825)));
  list.Reset();
  EXPECT_EQ(list.size(), 0u);
}
