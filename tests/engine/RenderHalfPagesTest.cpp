#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Painter.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SpritePageTextures.h"
#include "engine/resources/SpritePages.h"

using namespace engine;

namespace {

using Rgba = std::vector<uint8_t>;

SpritePages::Pixels PixelsOf(int w, int h, const Rgba& rgba) {
  SpritePages::Pixels p;
  p.width = w;
  p.height = h;
  p.rgba = rgba;
  return p;
}

}  // namespace

// A half page's pixel is the mean of the four it covers, weighed by their cover: a coloured pixel
// beside clear ones keeps its colour (only its cover thins), and an odd last column or row is taken
// with clear pixels beyond it.
TEST(SpritePagesHalvedTest, EachPixelIsTheCoverWeighedMeanOfItsFour) {
  struct Case {
    const char* name;
    int w, h;
    Rgba full;
    int halfW, halfH;
    Rgba half;
  };
  const Case cases[] = {
      {"four opaque", 2, 2, {0, 0, 0, 255, 200, 100, 40, 255, 0, 0, 0, 255, 200, 100, 40, 255}, 1, 1, {100, 50, 20, 255}},
      {"one red among clear ones", 2, 2, {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1, {255, 0, 0, 64}},
      {"half covered white over clear black", 2, 2, {255, 255, 255, 128, 0, 0, 0, 0, 255, 255, 255, 128, 0, 0, 0, 0}, 1, 1,
       {255, 255, 255, 64}},
      {"an odd last column", 3, 2,
       {10, 10, 10, 255, 30, 30, 30, 255, 0, 200, 0, 255, 10, 10, 10, 255, 30, 30, 30, 255, 0, 200, 0, 255}, 2, 1,
       {20, 20, 20, 255, 0, 200, 0, 128}},
      {"an odd last row", 2, 3,
       {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 90, 255, 0, 0, 90, 255}, 1, 2,
       {0, 0, 0, 255, 0, 0, 90, 128}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SpritePages::Pixels half = SpritePages::Halved(PixelsOf(c.w, c.h, c.full));
    EXPECT_EQ(half.width, c.halfW);
    EXPECT_EQ(half.height, c.halfH);
    EXPECT_EQ(half.shrink, 2);
    ASSERT_EQ(half.rgba.size(), c.half.size());
    for (size_t k = 0; k < c.half.size(); ++k) EXPECT_NEAR(half.rgba[k], c.half[k], 1) << "byte " << k;
  }
}

namespace {

// A page of one-pixel black and white columns, drawn on a half-size output (the window's 540 x 960):
// shown at half its pixels it is made at half size and reads grey, as the whole page reads there; shown
// larger it must come to show its columns again, drawing the half page (never nothing) meanwhile.
class RenderHalfPagesTest : public ::testing::TestWithParam<bool> {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::filesystem::temp_directory_path() / ("render_half_pages_test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    // 108 x 192 pixels: a page pixel is 10 points of the 1080 x 1920 logical screen.
    OffscreenTarget picture(108, 192);
    picture.painter().Clear(Color::white());
    for (int col = 1; col < 108; col += 2) picture.painter().FillRect({col * 10.0f, 0, 10.0f, 1920.0f}, Color(0, 0, 0, 1));
    page_ = (dir_ / "columns.png").string();
    ASSERT_TRUE(picture.SavePng(page_));
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }

  static Sprite Columns() {
    Sprite s;
    s.color = Color(1, 0, 0, 1);
    s.page = page_;
    s.pageRect = {0, 0, 108, 192};
    s.size = {108, 192};
    return s;
  }

  // The widest difference between neighbouring pixels along a row of the output (rows counted up).
  static int Contrast(OffscreenTarget& t, int y, int x0, int x1) {
    int most = 0;
    for (int x = x0; x < x1; ++x) {
      const int a = static_cast<int>(t.PixelAt(x, y).r * 255.0f), b = static_cast<int>(t.PixelAt(x + 1, y).r * 255.0f);
      most = std::max(most, std::abs(a - b));
    }
    return most;
  }

  static inline std::filesystem::path dir_;
  static inline std::string page_;
};

}  // namespace

TEST_P(RenderHalfPagesTest, AHalfPageReadsAsTheWholeAndComesBackWholeWhenShownLarger) {
  OffscreenTarget target(540, 960, GetParam());
  ASSERT_TRUE(target.ok());
  Painter& p = target.painter();
  const Color background(0, 0, 1, 1);
  // At its own size in points: half a pixel of the output to each of its pixels, so grey.
  for (int frame = 0; frame < 3; ++frame) {
    SpritePages::WaitIdle(5000);
    p.Clear(background);
    p.DrawSprite(Columns(), {0, 960, 108, 192}, Color::white());
  }
  const Color grey = target.PixelAt(27, 528);
  EXPECT_NEAR(grey.r, 0.5f, 0.12f);
  EXPECT_NEAR(grey.b, grey.r, 0.02f) << "the background shows: the page was not drawn";

  // Four times larger: two output pixels to a page pixel, the columns sharp once the whole page is in.
  int sharpAt = 0;
  for (int frame = 1; frame <= 20 && sharpAt == 0; ++frame) {
    SpritePages::WaitIdle(5000);
    p.Clear(background);
    p.DrawSprite(Columns(), {0, 0, 432, 768}, Color::white());
    const Color mid = target.PixelAt(108, 192);
    ASSERT_GT(mid.r + 0.02f, mid.b) << "frame " << frame << ": nothing drawn while the whole page came in";
    if (Contrast(target, 192, 20, 200) > 100) sharpAt = frame;  // the half page gives about none
  }
  EXPECT_GT(sharpAt, 0) << "still drawn from the half page";
}

// A small picture cut out of its page draws as it did from the whole page: between pixels, shrunk,
// turned, mirrored, and at the page's corner, its edges reading the page's pixels round it.
TEST_P(RenderHalfPagesTest, APictureCutOutOfItsPageDrawsAsFromTheWholePage) {
  // 288 x 512 page pixels of cells of three, each its own colour, so every texel read shows.
  const std::string page = (dir_ / "cells.png").string();
  {
    OffscreenTarget picture(288, 512);
    const float point = 1080.0f / 288.0f;
    for (int i = 0; i < 96; ++i) {
      for (int j = 0; j < 171; ++j) {
        const Color c(static_cast<float>((i * 37) % 256) / 255.0f, static_cast<float>((j * 53) % 256) / 255.0f,
                      static_cast<float>(((i + j) * 91) % 256) / 255.0f, ((i + j) % 5 == 0) ? 0.5f : 1.0f);
        picture.painter().FillRect({i * 3 * point, j * 3 * point, 3 * point, 3 * point}, c);
      }
    }
    ASSERT_TRUE(picture.SavePng(page));
  }
  auto sprite = [&](Rect place) {
    Sprite s;
    s.page = page;
    s.pageRect = place;
    s.size = {place.width, place.height};
    return s;
  };
  struct Draw {
    Rect place;
    Rect box;
    float degrees;
    bool flipX;
  };
  const Draw draws[] = {
      {{20, 30, 50, 40}, {100.3f, 200.7f, 38.0f, 30.4f}, 0.0f, false},
      {{101, 7, 33, 61}, {400.5f, 500.25f, 66.0f, 122.0f}, 30.0f, false},
      {{0, 0, 40, 40}, {700.1f, 900.9f, 30.4f, 30.4f}, 0.0f, true},
      {{250, 470, 38, 42}, {300.0f, 1300.0f, 57.0f, 63.0f}, -12.5f, false},
  };
  auto drawn = [&](bool wholeFirst, OffscreenTarget& target) {
    Painter& p = target.painter();
    if (wholeFirst) {
      // The whole page shown larger than its pixels: made whole, and every picture drawn from it.
      for (int frame = 0; frame < 20; ++frame) {
        SpritePages::WaitIdle(5000);
        p.Clear(Color::black());
        p.DrawSprite(sprite({0, 0, 288, 512}), {0, 0, 1080, 1920}, Color::white());
        if (target.AllDrawn() && frame > 0) break;
      }
    }
    for (int frame = 0; frame < 20; ++frame) {
      SpritePages::WaitIdle(5000);
      p.Clear(Color::black());
      for (const Draw& d : draws) {
        SpriteDrawOptions options;
        options.flipX = d.flipX;
        p.DrawSprite(sprite(d.place), d.box, Color::white(), d.degrees, options);
      }
      if (target.AllDrawn() && frame > 0) break;
    }
    EXPECT_TRUE(target.AllDrawn());
  };
  OffscreenTarget cut(540, 960, GetParam()), whole(540, 960, GetParam());
  ASSERT_TRUE(cut.ok() && whole.ok());
  drawn(false, cut);
  drawn(true, whole);
  int differ = 0, lit = 0;
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 540; ++x) {
      const Color a = cut.PixelAt(x, y), b = whole.PixelAt(x, y);
      if (a.r + a.g + a.b > 0.0f) ++lit;
      if (a.r != b.r || a.g != b.g || a.b != b.b) ++differ;
    }
  }
  EXPECT_GT(lit, 2000) << "the pictures were not drawn";
  EXPECT_EQ(differ, 0);
}

// Which draws take a page at half size: a large picture shown at up to about half its pixels; a small
// one only at half on whole pixels, where the half page gives the very pixels the whole one does (a
// figure's part between pixels or turned would show its outlines softer). A small picture drawn
// otherwise is cut out of the whole page with a border of its pixels, and so is every small picture
// of the page after it, unless the page is whole already or the page's cut pictures would hold half
// its pixels. A large picture off the pairs of pixels the half page is made of, or a picture of unknown
// size, keeps the page whole, and so does every draw of a page once one has asked for it whole.
TEST(SpritePageTexturesHalfTest, APageIsHalvedOnlyWhereItShowsAsTheWhole) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sprite_page_half_test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "page.png").string();
  {
    OffscreenTarget picture(1100, 700);
    picture.painter().Clear(Color(0.2f, 0.6f, 0.4f, 1));
    ASSERT_TRUE(picture.SavePng(file));
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);

  struct Draw {
    Rect place;
    Vector2 drawnPixels;
    bool onPixels;
  };
  const Rect large{0, 0, 1080, 608}, small{100, 40, 200, 120}, corner{0, 600, 50, 100};
  const Rect big{0, 0, 500, 500}, bigBeside{550, 0, 500, 500};
  // The whole page, or a picture cut out of it: its place on the page and its size.
  const Rect wholePage{0, 0, 1100, 700}, smallCut{98, 38, 204, 124}, cornerCut{0, 598, 52, 102};
  struct Case {
    const char* name;
    std::vector<Draw> draws;  // in turn; the last one's page is looked at
    int shrink;
    Rect texture;
  };
  const Case cases[] = {
      {"large at half, between pixels", {{large, {540, 304}, false}}, 2, wholePage},
      {"large a little over half", {{large, {600, 338}, false}}, 2, wholePage},
      {"large at two thirds", {{large, {720, 405}, true}}, 1, wholePage},
      {"large off the pairs of pixels", {{{1, 0, 1080, 608}, {540, 304}, true}}, 1, wholePage},
      {"small at half on whole pixels", {{small, {100, 60}, true}}, 2, wholePage},
      {"small at half between pixels", {{small, {100, 60}, false}}, 1, smallCut},
      {"small a little over half on whole pixels", {{small, {110, 66}, true}}, 1, smallCut},
      {"small off the pairs of pixels", {{{101, 40, 200, 120}, {100, 60}, true}}, 1, {99, 38, 204, 124}},
      {"small in the page's corner, its border cut at the edges", {{corner, {19, 38}, false}}, 1, cornerCut},
      {"of unknown size", {{{}, {}, false}}, 1, wholePage},
      {"small, its half page made already", {{small, {100, 60}, true}, {small, {76, 45.6f}, false}}, 1, smallCut},
      {"small once the page is whole", {{large, {720, 405}, true}, {small, {100, 60}, false}}, 1, wholePage},
      {"small at half on whole pixels once one is cut", {{corner, {19, 38}, false}, {small, {100, 60}, true}}, 1, smallCut},
      {"large at half once one is cut", {{corner, {19, 38}, false}, {large, {540, 304}, false}}, 1, wholePage},
      {"cut pictures past half the page", {{big, {190, 190}, false}, {bigBeside, {190, 190}, false}}, 1, wholePage},
      {"once asked for whole", {{large, {720, 405}, true}, {large, {540, 304}, true}}, 1, wholePage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpritePageTextures pages(renderer, nullptr);
    const PageTexture* page = nullptr;
    for (const Draw& d : c.draws) {
      for (int tries = 0; tries < 5; ++tries) {
        SpritePages::WaitIdle(5000);
        pages.NextFrame();
        // Drawn while its picture is still being made (a half page meanwhile): not yet the answer.
        bool waiting = false;
        if ((page = pages.Find(file, &waiting, d.place, d.drawnPixels, d.onPixels)) && !waiting) break;
      }
      ASSERT_NE(page, nullptr);
    }
    EXPECT_EQ(page->shrink, c.shrink);
    // The page's own pixels the textures hold, whatever their size.
    EXPECT_EQ(Rect(static_cast<float>(page->x), static_cast<float>(page->y), static_cast<float>(page->width),
                   static_cast<float>(page->height)),
              c.texture);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Painters, RenderHalfPagesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Batched" : "Plain"; });
