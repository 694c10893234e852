#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"
#include "engine/resources/PlaceholderLabel.h"
#include "engine/resources/SpritePages.h"

using namespace engine;

namespace {

struct Rgb {
  int r, g, b;
};

// A painter on a software picture of the whole logical screen, read back pixel by pixel; every case
// runs on the plain painter and on the batched one the window uses.
class RenderPainterTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(target_.ok());
    painter_ = &target_.painter();
    painter_->Clear(kBackground);
  }
  void TearDown() override { std::filesystem::remove_all(PictureDir()); }

  Rgb At(int x, int yUp) {
    Color c = target_.PixelAt(x, yUp);
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
  }
  bool IsBackground(int x, int yUp) {
    Rgb c = At(x, yUp);
    return c.r == 20 && c.g == 40 && c.b == 60;
  }
  // Dark pixels in the middle of the placeholder box at (100, 100, 300, 200): its label's glyphs.
  int DarkPixels() {
    int dark = 0;
    for (int y = 150; y < 250; ++y)
      for (int x = 150; x < 350; ++x) dark += At(x, y).r < 100 ? 1 : 0;
    return dark;
  }
  int CountNonBackground(const Rect& r) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) n += IsBackground(x, y) ? 0 : 1;
    return n;
  }

  // This process's own folder: the plain and the batched runs (and other checkouts' runs) go at the
  // same time, and one rewriting a picture while another's worker reads it would fail that read.
  static std::filesystem::path PictureDir() {
    return std::filesystem::temp_directory_path() / ("render_painter_test-" + std::to_string(::getpid()));
  }
  // A w x h picture on disk showing the logical screen as paint leaves it over green.
  static std::string WritePicture(const std::string& name, int w, int h, const std::function<void(Painter&)>& paint) {
    const std::filesystem::path dir = PictureDir();
    std::filesystem::create_directories(dir);
    std::string file = (dir / name).string();
    OffscreenTarget picture(w, h);
    picture.painter().Clear(Color(0, 1, 0, 1));
    paint(picture.painter());
    EXPECT_TRUE(picture.SavePng(file));
    return file;
  }

  static constexpr Color kBackground{20 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1.0f};
  OffscreenTarget target_{1080, 1920, GetParam()};
  Painter* painter_ = nullptr;
};

void ExpectRgb(Rgb c, int r, int g, int b) {
  EXPECT_NEAR(c.r, r, 2);
  EXPECT_NEAR(c.g, g, 2);
  EXPECT_NEAR(c.b, b, 2);
}

}  // namespace

TEST_P(RenderPainterTest, FilledRectLandsWithYUp) {
  painter_->FillRect({100, 200, 50, 40}, Color(1, 0, 0, 1));
  ExpectRgb(At(125, 220), 255, 0, 0);
  EXPECT_TRUE(IsBackground(125, 1920 - 220));  // where it would be without the flip
  EXPECT_TRUE(IsBackground(99, 220));
  EXPECT_TRUE(IsBackground(125, 241));
}

TEST_P(RenderPainterTest, TranslucentFillBlends) {
  painter_->FillRect({0, 0, 10, 10}, Color(1, 1, 1, 0.5f));
  ExpectRgb(At(5, 5), (20 + 255) / 2, (40 + 255) / 2, (60 + 255) / 2);
}

TEST_P(RenderPainterTest, RoundedBoxAndCircleLeaveTheirCornersEmpty) {
  painter_->FillRect({100, 100, 200, 200}, Color(0, 1, 0, 1), 40);
  ExpectRgb(At(200, 200), 0, 255, 0);
  ExpectRgb(At(101, 200), 0, 255, 0);
  EXPECT_TRUE(IsBackground(102, 102));
  painter_->FillCircle({600, 600}, 50, Color(0, 0, 1, 1));
  ExpectRgb(At(600, 600), 0, 0, 255);
  ExpectRgb(At(600, 645), 0, 0, 255);
  EXPECT_TRUE(IsBackground(555, 555));
}

TEST_P(RenderPainterTest, StrokeDrawsOnlyTheEdge) {
  painter_->StrokeRect({100, 100, 100, 100}, Color(1, 1, 0, 1), 4);
  ExpectRgb(At(101, 150), 255, 255, 0);
  ExpectRgb(At(150, 198), 255, 255, 0);
  EXPECT_TRUE(IsBackground(150, 150));
}

TEST_P(RenderPainterTest, ClipsIntersectAndPopRestores) {
  painter_->PushClip({0, 0, 100, 100});
  painter_->PushClip({50, 50, 100, 100});
  painter_->FillRect({0, 0, 300, 300}, Color(1, 0, 0, 1));
  ExpectRgb(At(75, 75), 255, 0, 0);
  EXPECT_TRUE(IsBackground(25, 25));
  EXPECT_TRUE(IsBackground(125, 125));
  painter_->PopClip();
  painter_->FillRect({0, 0, 300, 300}, Color(0, 1, 0, 1));
  ExpectRgb(At(25, 25), 0, 255, 0);
  EXPECT_TRUE(IsBackground(125, 125));
  painter_->PushClip({500, 500, 10, 10});  // disjoint from the outer clip: nothing shows
  painter_->FillRect({0, 0, 1080, 1920}, Color(0, 0, 1, 1));
  painter_->PopClip();
  painter_->PopClip();
  EXPECT_TRUE(IsBackground(505, 505));
  painter_->FillRect({0, 0, 1080, 1920}, Color(1, 1, 1, 1));
  ExpectRgb(At(700, 700), 255, 255, 255);
}

TEST_P(RenderPainterTest, PlaceholderSpriteIsTintedShapeWithLegibleLabel) {
  Sprite s;
  s.name = "Teapot";
  s.label = "Teapot";
  s.color = Color(1, 1, 1, 1);
  s.shape = Sprite::Shape::Box;
  painter_->DrawSprite(s, {100, 100, 300, 200}, Color(1, 0.5f, 0, 1));
  ExpectRgb(At(105, 105), 255, 128, 0);
  // The label is written in dark glyphs in the middle.
  EXPECT_GT(DarkPixels(), 100);
}

// What the game's resolver answers decides the label: its text, the sprite's own label when it
// has none, and no glyphs at all for an empty text.
TEST_P(RenderPainterTest, PlaceholderLabelIsTheResolversTextAndEmptyMeansNone) {
  struct Case {
    const char* name;
    const char* label;
    std::optional<std::string> resolved;
    bool glyphs;
  };
  const Case cases[] = {
      {"own label", "Teapot", std::nullopt, true},
      {"no label", "", std::nullopt, false},
      {"resolved", "", std::string("Pot"), true},
      {"resolved to none", "Teapot", std::string(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    painter_->Clear(kBackground);
    PlaceholderLabel::SetResolver([&c](const Sprite&) { return c.resolved; });
    Sprite s;
    s.name = "Teapot";
    s.label = c.label;
    s.color = Color(1, 1, 1, 1);
    s.shape = Sprite::Shape::Box;
    painter_->DrawSprite(s, {100, 100, 300, 200}, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(DarkPixels() > 100, c.glyphs);
  }
  PlaceholderLabel::SetResolver(nullptr);
}

TEST_P(RenderPainterTest, SpriteFileIsDrawnOnceReadAndItsPlaceholderWhenUnreadable) {
  const std::string file = WritePicture("green.png", 4, 4, [](Painter&) {});

  Sprite s;
  s.name = "Leaf";
  s.color = Color(1, 0, 0, 1);
  s.file = file;
  // The first draw asks for the picture and shows nothing while a worker reads it.
  painter_->DrawSprite(s, {100, 100, 80, 80}, Color::white());
  EXPECT_TRUE(IsBackground(140, 140));
  ASSERT_TRUE(SpritePages::WaitIdle(5000));
  painter_->DrawSprite(s, {100, 100, 80, 80}, Color::white());
  ExpectRgb(At(140, 140), 0, 255, 0);
  s.file = (std::filesystem::path(file).parent_path() / "missing.png").string();
  painter_->DrawSprite(s, {300, 100, 80, 80}, Color::white());
  ASSERT_TRUE(SpritePages::WaitIdle(5000));
  painter_->DrawSprite(s, {300, 100, 80, 80}, Color::white());
  ExpectRgb(At(305, 105), 255, 0, 0);
}

TEST_P(RenderPainterTest, PageSpriteDrawsOnlyItsPlaceOnThePage) {
  // A 90 x 160 page: red on its left half, green on its right (the logical screen's halves).
  const std::string page =
      WritePicture("page.png", 90, 160, [](Painter& p) { p.FillRect({0, 0, 540, 1920}, Color(1, 0, 0, 1)); });
  SpritePages::Request(page);
  ASSERT_TRUE(SpritePages::WaitIdle(5000));
  struct Case {
    const char* name;
    Rect place;
    Rgb expected;
  };
  const Case cases[] = {{"left", {5, 10, 30, 40}, {255, 0, 0}}, {"right", {55, 100, 30, 40}, {0, 255, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite s;
    s.color = Color(0, 0, 1, 1);
    s.page = page;
    s.pageRect = c.place;
    painter_->Clear(kBackground);
    painter_->DrawSprite(s, {100, 100, 200, 200}, Color::white());
    for (Vector2 p : {Vector2{104, 104}, Vector2{200, 200}, Vector2{296, 296}}) {
      ExpectRgb(At(static_cast<int>(p.x), static_cast<int>(p.y)), c.expected.r, c.expected.g, c.expected.b);
    }
  }
}

TEST_P(RenderPainterTest, SlicedSpriteReadsAsOneSurfaceWherePlaced) {
  // A 90 x 160 red page holding a 60 x 40 white picture at (15, 60): any pixel inside the drawn
  // sprite that is not white is a seam between two of its cells (or the page bleeding in).
  const std::string page = WritePicture("slices.png", 90, 160, [](Painter& p) {
    p.FillRect({0, 0, 1080, 1920}, Color(1, 0, 0, 1));
    p.FillRect({180, 720, 720, 480}, Color::white());
  });
  SpritePages::Request(page);
  ASSERT_TRUE(SpritePages::WaitIdle(5000));
  Sprite s;
  s.page = page;
  s.pageRect = {15, 60, 60, 40};
  s.size = {60, 40};
  s.border = {20, 12, 20, 12};
  struct Case {
    const char* name;
    Rect box;
    float insetScale;
    int outputWidth;  // of the 1080 x 1920 logical screen
  };
  const Case cases[] = {
      {"on whole points", {100, 100, 400, 120}, 1.0f, 1080},
      {"between points", {100.4f, 100.6f, 400.3f, 120.2f}, 1.0f, 1080},
      {"a scrolled strip's half point", {218.5f, 300.5f, 184.0f, 96.0f}, 1.0f, 1080},
      {"a world sprite's zoom", {100.3f, 100.7f, 400.0f, 120.0f}, 0.55f, 1080},
      {"on a smaller output", {101.0f, 101.0f, 400.0f, 120.0f}, 1.0f, 540},
      {"on a smaller output between points", {100.7f, 100.3f, 399.6f, 121.0f}, 1.0f, 540},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OffscreenTarget target(c.outputWidth, c.outputWidth * 16 / 9, GetParam());
    ASSERT_TRUE(target.ok());
    // A new painter asks for the page again: its first draw waits for it.
    for (int pass = 0; pass < 2; ++pass) {
      target.painter().Clear(kBackground);
      target.painter().DrawSpriteSliced(s, c.box, Color::white(), c.insetScale);
      ASSERT_TRUE(SpritePages::WaitIdle(5000));
    }
    const float k = static_cast<float>(c.outputWidth) / 1080.0f;
    const int x0 = static_cast<int>(std::ceil(c.box.x * k)) + 1, x1 = static_cast<int>(std::floor(c.box.xMax() * k)) - 2;
    const int y0 = static_cast<int>(std::ceil(c.box.y * k)) + 1, y1 = static_cast<int>(std::floor(c.box.yMax() * k)) - 2;
    int off = 0;
    std::string first;
    auto look = [&](int x, int y) {
      const Color px = target.PixelAt(x, y);
      if (px.r > 0.98f && px.g > 0.98f && px.b > 0.98f) return;
      if (off++ == 0) first = std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(px.r) + " " + std::to_string(px.g) + " " + std::to_string(px.b);
    };
    // Rows across the insets and columns across the top and bottom ones.
    for (int y : {y0, (y0 + y1) / 2, y1})
      for (int x = x0; x <= x1; ++x) look(x, y);
    for (int x : {x0, (x0 + x1) / 2, x1})
      for (int y = y0; y <= y1; ++y) look(x, y);
    EXPECT_EQ(off, 0) << "first at " << first;
  }
}

TEST_P(RenderPainterTest, FlipsMirrorAPictureInItsOwnSpace) {
  // Red in the lower left quarter, green elsewhere.
  const std::string file =
      WritePicture("quarters.png", 90, 160, [](Painter& p) { p.FillRect({0, 0, 540, 960}, Color(1, 0, 0, 1)); });
  Sprite s;
  s.file = file;
  SpritePages::Request(file);
  ASSERT_TRUE(SpritePages::WaitIdle(5000));
  struct Case {
    const char* name;
    bool flipX, flipY, negativeWidth;
    float rotation;
    Vector2 red;  // the quarter of the 200 x 200 box at (100, 100) that shows red
  };
  const Case cases[] = {
      {"none", false, false, false, 0.0f, {150, 150}},      {"x", true, false, false, 0.0f, {250, 150}},
      {"y", false, true, false, 0.0f, {150, 250}},          {"both", true, true, false, 0.0f, {250, 250}},
      {"x undoes a negative width", true, false, true, 0.0f, {150, 150}},
      {"x then a half turn", true, false, false, 180.0f, {150, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    painter_->Clear(kBackground);
    SpriteDrawOptions options;
    options.flipX = c.flipX;
    options.flipY = c.flipY;
    const Rect box = c.negativeWidth ? Rect(300, 100, -200, 200) : Rect(100, 100, 200, 200);
    painter_->DrawSprite(s, box, Color::white(), c.rotation, options);
    ExpectRgb(At(static_cast<int>(c.red.x), static_cast<int>(c.red.y)), 255, 0, 0);
    for (Vector2 other : {Vector2{150, 150}, Vector2{250, 150}, Vector2{150, 250}, Vector2{250, 250}}) {
      if (other.x != c.red.x || other.y != c.red.y) ExpectRgb(At(static_cast<int>(other.x), static_cast<int>(other.y)), 0, 255, 0);
    }
  }
}

TEST_P(RenderPainterTest, PlaceholderLabelCanBeLeftOff) {
  Sprite s;
  s.name = "Teapot";
  s.color = Color(1, 1, 1, 1);
  s.shape = Sprite::Shape::Box;
  SpriteDrawOptions options;
  options.showLabel = false;
  painter_->DrawSprite(s, {100, 100, 300, 200}, Color(1, 0.5f, 0, 1), 0.0f, options);
  int dark = 0;
  for (int y = 150; y < 250; ++y)
    for (int x = 150; x < 350; ++x) dark += At(x, y).r < 100 ? 1 : 0;
  EXPECT_EQ(dark, 0);
  ExpectRgb(At(250, 200), 255, 128, 0);
}

TEST_P(RenderPainterTest, RadialFillsClockwiseFromTheTop) {
  Sprite s;
  s.shape = Sprite::Shape::Box;
  s.color = Color(1, 1, 1, 1);
  painter_->DrawRadial(s, {100, 100, 200, 200}, Color::white(), 0.25f);
  ExpectRgb(At(250, 250), 255, 255, 255);  // upper right quarter
  EXPECT_TRUE(IsBackground(150, 250));
  EXPECT_TRUE(IsBackground(250, 150));
  EXPECT_TRUE(IsBackground(150, 150));
}

TEST_P(RenderPainterTest, KoreanAndJapaneseTextDrawGlyphs) {
  TextStyle style;
  style.fontSize = 48;
  style.color = Color::white();
  for (const char* text : {"찻집에 오신 것을 환영합니다", "ようこそ茶屋へ"}) {
    painter_->Clear(kBackground);
    TextLayoutResult layout = TextLayout::Layout(text, style, {900, 200});
    painter_->DrawText(layout, {50, 1000}, style);
    EXPECT_GT(CountNonBackground({50, 1000, 900, 200}), 1500) << text;
  }
}

TEST_P(RenderPainterTest, OutlineDrawsAroundTheGlyphs) {
  TextStyle style;
  style.fontSize = 40;
  style.color = Color::white();
  TextLayoutResult layout = TextLayout::Layout("Tea", style, {300, 100});
  painter_->DrawText(layout, {100, 100}, style);
  int plain = CountNonBackground({90, 90, 320, 120});
  painter_->Clear(kBackground);
  style.outline = true;
  style.outlineColor = Color(1, 0, 0, 1);
  style.outlineWidth = 3;
  painter_->DrawText(layout, {100, 100}, style);
  EXPECT_GT(CountNonBackground({90, 90, 320, 120}), plain);
}

INSTANTIATE_TEST_SUITE_P(Painters, RenderPainterTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Batched" : "Plain"; });
