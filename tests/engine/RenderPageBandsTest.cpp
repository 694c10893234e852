#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Painter.h"
#include "engine/render/SdlPainter.h"
#include "engine/resources/SpritePages.h"

using namespace engine;

namespace {

// A budgeted painter (the window's, a capture's) makes a large page over several frames, in bands of rows: each
// draw must come out as the unbudgeted painter draws it once the page is made, and nothing of the
// page shows before.
class RenderPageBandsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::filesystem::temp_directory_path() / ("render_page_bands_test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    // Two screen-sized pages (8 MB each, bands of about 360 rows): a grid of colours, so a band drawn
    // from the wrong rows or a cut in the wrong place changes the picture.
    for (int k = 0; k < 2; ++k) {
      OffscreenTarget picture(720, 1280);
      for (int row = 0; row < 24; ++row) {
        for (int col = 0; col < 9; ++col) {
          const Color c((col * 28 + k * 90) % 256 / 255.0f, (row * 10) % 256 / 255.0f, ((row + col) * 37) % 256 / 255.0f, 1.0f);
          picture.painter().FillRect({col * 120.0f, row * 80.0f, 120.0f, 80.0f}, c);
        }
      }
      pages_[k] = (dir_ / ("page" + std::to_string(k) + ".png")).string();
      ASSERT_TRUE(picture.SavePng(pages_[k]));
    }
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }

  static Sprite OnPage(int k, Rect place = {}) {
    Sprite s;
    s.color = Color(0, 0, 1, 1);
    s.page = pages_[k];
    s.pageRect = place;
    s.size = place.width > 0 ? Vector2{place.width, place.height} : Vector2{720, 1280};
    return s;
  }

  // The frames the painter of target takes until draw shows what reference shows on the plain painter
  // (at most 20); onlyDrawn: compared only where draw leaves something.
  static int FramesUntilDrawn(OffscreenTarget& target, const std::function<void(Painter&)>& draw,
                              const std::function<void(Painter&)>& reference, bool onlyDrawn = false) {
    OffscreenTarget& expected = Reference(reference);
    for (int frame = 1; frame <= 20; ++frame) {
      SpritePages::WaitIdle(5000);
      target.painter().Clear(kBackground);
      draw(target.painter());
      if (Alike(target, expected, onlyDrawn)) return frame;
    }
    return 0;
  }

  static OffscreenTarget& Reference(const std::function<void(Painter&)>& draw) {
    // The plain painter: it copies pictures with the software renderer's blits, which stay exact over
    // a large texture where its triangles do not.
    static OffscreenTarget reference(1080, 1920, false);
    for (int tries = 0; tries < 2; ++tries) {  // drawn again once its pages are read
      SpritePages::WaitIdle(5000);
      reference.painter().Clear(kBackground);
      draw(reference.painter());
    }
    return reference;
  }

  // The two pictures differ (beyond rounding, on a grid every 7 points) in at most one in sixteen of
  // the points compared: a blit and a triangle sample the edges of the grid's cells a pixel apart,
  // where rows from the wrong band or a piece in the wrong place change a quarter of the picture.
  static bool Alike(OffscreenTarget& a, OffscreenTarget& b, bool onlyDrawn) {
    int compared = 0, differing = 0;
    for (int y = 0; y < 1920; y += 7) {
      for (int x = 0; x < 1080; x += 7) {
        if (onlyDrawn && ShowsBackground(a, x, y)) continue;
        const Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
        const float d = std::max({std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b)});
        ++compared;
        differing += d > 3.0f / 255.0f ? 1 : 0;
      }
    }
    return compared > 0 && differing * 16 <= compared;
  }

  static bool ShowsBackground(OffscreenTarget& t, int x, int y) {
    const Color c = t.PixelAt(x, y);
    return std::fabs(c.r - kBackground.r) < 0.01f && std::fabs(c.g - kBackground.g) < 0.01f &&
           std::fabs(c.b - kBackground.b) < 0.01f;
  }

  static constexpr Color kBackground{20 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1.0f};
  static inline std::filesystem::path dir_;
  static inline std::string pages_[2];
};

}  // namespace

TEST_F(RenderPageBandsTest, EveryKindOfDrawOverBandsLooksAsInOnePiece) {
  struct Case {
    const char* name;
    std::function<void(Painter&)> draw;
    // The same picture drawn another way (none: draw itself), and whether only what draw covers counts.
    std::function<void(Painter&)> reference;
    bool onlyDrawn = false;
  };
  // Each on a painter of its own, so each makes the page afresh.
  const Case cases[] = {
      {"the whole page", [](Painter& p) { p.DrawSprite(OnPage(0), {200, 300, 450, 800}, Color::white()); }},
      {"scaled, mirrored upside down",
       [](Painter& p) {
         SpriteDrawOptions flip;
         flip.flipY = true;
         p.DrawSprite(OnPage(0), {100, 200, 500, 880}, Color::white(), 0.0f, flip);
       }},
      {"a place crossing two bands, turned",
       [](Painter& p) { p.DrawSprite(OnPage(0, {100, 300, 500, 400}), {200, 600, 500, 400}, Color::white(), 30.0f); }},
      {"a place inside one band", [](Painter& p) { p.DrawSprite(OnPage(0, {40, 20, 300, 200}), {50, 50, 600, 400}, Color::white()); }},
      {"sliced over bands",
       [](Painter& p) {
         Sprite s = OnPage(0, {0, 200, 600, 900});
         s.border = {100, 150, 100, 150};
         p.DrawSpriteSliced(s, {60, 100, 900, 1500}, Color::white());
       }},
      // A tenth to seven tenths across, a fifth to nine tenths up: rows 128 to 1024 of the 1280.
      {"a region of it", [](Painter& p) { p.DrawSpriteRegion(OnPage(0), {150, 150, 600, 900}, {0.1f, 0.2f, 0.6f, 0.7f}, Color::white()); },
       [](Painter& p) { p.DrawSprite(OnPage(0, {72, 128, 432, 896}), {150, 150, 600, 900}, Color::white()); }},
      {"two thirds of a turn", [](Painter& p) { p.DrawRadial(OnPage(0), {90, 400, 900, 1200}, Color::white(), 0.66f); },
       [](Painter& p) { p.DrawSprite(OnPage(0), {90, 400, 900, 1200}, Color::white()); }, true},
  };
  // The plain painter too: a capture makes its pages over frames, within a budget, and copies its
  // pictures piece by piece from the bands.
  for (bool batched : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (batched ? ", batched" : ", plain"));
      OffscreenTarget target(1080, 1920, batched);
      dynamic_cast<SdlPainter&>(target.painter()).SetUploadBudget(3 << 20);
      const int frames = FramesUntilDrawn(target, c.draw, c.reference ? c.reference : c.draw, c.onlyDrawn);
      EXPECT_GT(frames, 0) << "never drawn as in one piece";
    }
  }
}

TEST_F(RenderPageBandsTest, PagesOverTheBudgetComeInOverFramesShowingNothingBefore) {
  const auto draw = [](Painter& p) {
    p.DrawSprite(OnPage(0), {0, 0, 540, 1920}, Color::white());
    p.DrawSprite(OnPage(1), {540, 0, 540, 1920}, Color::white());
  };
  for (bool batched : {true, false}) {
    SCOPED_TRACE(batched ? "batched" : "plain");
    OffscreenTarget target(1080, 1920, batched);
    dynamic_cast<SdlPainter&>(target.painter()).SetUploadBudget(3 << 20);
    // The first frame asks for the pages; the next makes what the budget allows and no more.
    for (int frame = 0; frame < 2; ++frame) {
      SpritePages::WaitIdle(5000);
      target.painter().Clear(kBackground);
      draw(target.painter());
    }
    EXPECT_TRUE(ShowsBackground(target, 800, 960)) << "the second page was made in the same frame as the first";
    const int frames = FramesUntilDrawn(target, draw, draw);
    EXPECT_GT(frames, 0) << "never drawn";
  }
}
