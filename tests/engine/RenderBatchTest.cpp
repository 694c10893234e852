#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/render/AtlasPages.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// A screen of buttons as the game draws them: a rounded box, a label and a round badge each, one
// after the other, with a clipped list in the middle.
void PaintButtons(Painter& p) {
  p.Clear(Color(0.9f, 0.88f, 0.8f, 1));
  TextStyle style;
  style.fontSize = 30;
  style.color = Color(0.2f, 0.15f, 0.1f, 1);
  Sprite badge;
  badge.shape = Sprite::Shape::Circle;
  badge.color = Color(0.8f, 0.3f, 0.3f, 1);
  badge.label = "";
  for (int i = 0; i < 24; ++i) {
    const float x = 40.0f + static_cast<float>(i % 3) * 340.0f;
    const float y = 200.0f + static_cast<float>(i / 3) * 180.0f;
    if (i == 12) p.PushClip({0, 800, 1080, 500});
    p.FillRect({x, y, 300, 140}, Color(0.5f, 0.7f, 0.5f, 0.9f), 24.0f);
    TextLayoutResult label = TextLayout::Layout("차 " + std::to_string(i) + " お茶", style, {260, 60});
    p.DrawText(label, {x + 20, y + 40}, style);
    p.DrawSprite(badge, {x + 250, y + 100, 40, 40}, Color::white());
    if (i == 17) p.PopClip();
  }
  TextLayoutResult turned = TextLayout::Layout("회전 回転", style, {300, 60});
  p.DrawText(turned, {400, 1750}, style, 1.0f, 30.0f, {550, 1780});
}

// A software renderer on a 64 x 64 picture, for pages of that size.
struct SmallRenderer {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  ~SmallRenderer() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
  }
};

long DrawCalls(OffscreenTarget& t) { return dynamic_cast<SdlPainter&>(t.painter()).TakeDrawCalls(); }

}  // namespace

TEST(RenderBatchTest, BatchedPainterDrawsTheSamePictureInFarFewerCalls) {
  OffscreenTarget plain(1080, 1920, false), batched(1080, 1920, true);
  ASSERT_TRUE(plain.ok() && batched.ok());
  PaintButtons(plain.painter());
  PaintButtons(batched.painter());
  const long plainCalls = DrawCalls(plain), batchedCalls = DrawCalls(batched);
  // Plain: a texture switch at every label. Batched: one call between each change of clip, and the
  // first frame's new labels written into the page may split it.
  EXPECT_GT(plainCalls, 40);
  EXPECT_LE(batchedCalls, 6);

  // The same picture, give or take where the software rasterizer puts a glyph's edge row: every label
  // has as much ink, every box and badge its colour.
  auto ink = [](OffscreenTarget& t, int x0, int y0) {
    int n = 0;
    for (int y = y0; y < y0 + 60; ++y)
      for (int x = x0; x < x0 + 260; ++x) n += t.PixelAt(x, y).r < 0.35f ? 1 : 0;
    return n;
  };
  double total = 0;
  for (int i = 0; i < 24; ++i) {
    SCOPED_TRACE(i);
    const int x = 40 + (i % 3) * 340, y = 200 + (i / 3) * 180;
    const int a = ink(plain, x + 20, y + 40), b = ink(batched, x + 20, y + 40);
    EXPECT_GT(a, 300);
    EXPECT_NEAR(b, a, a / 10);
    for (Vector2 probe : {Vector2(x + 150.0f, y + 20.0f), Vector2(x + 270.0f, y + 120.0f)}) {
      Color pa = plain.PixelAt(static_cast<int>(probe.x), static_cast<int>(probe.y));
      Color pb = batched.PixelAt(static_cast<int>(probe.x), static_cast<int>(probe.y));
      total += std::abs(pa.r - pb.r) + std::abs(pa.g - pb.g) + std::abs(pa.b - pb.b);
    }
  }
  EXPECT_LT(total, 0.2);

  // A second frame of the same screen: every label is already on the page.
  PaintButtons(batched.painter());
  EXPECT_LE(DrawCalls(batched), 4);
}

TEST(RenderBatchTest, FullPagesEmptyTheLeastRecentlyUsedButNeverOneInUse) {
  SmallRenderer small64;
  ASSERT_NE(small64.renderer, nullptr);
  {
    // Two pages of 64 x 64 hold a 4 x 4 white block and a few 20 x 20 pictures each.
    AtlasPages atlas(small64.renderer, 64, 2, 32);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 10, 200, 30, 255));
    SDL_Surface* huge = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);

    EXPECT_EQ(atlas.Add("huge", huge), nullptr);  // larger than the packing limit
    int added = 0;
    while (atlas.Add("p" + std::to_string(added), picture)) ++added;
    // Both pages are full and were used this frame: nothing is thrown away to make room.
    EXPECT_EQ(atlas.pageCount(), 2);
    ASSERT_GE(added, 4);
    for (int i = 0; i < added; ++i) EXPECT_NE(atlas.Find("p" + std::to_string(i)), nullptr) << i;

    // Next frame only the first picture is drawn; the next new one empties the other page.
    atlas.NextFrame();
    const AtlasPages::Entry* first = atlas.Find("p0");
    ASSERT_NE(first, nullptr);
    const int keptPage = first->page;
    const AtlasPages::Entry* fresh = atlas.Add("fresh", picture);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->page, keptPage);
    EXPECT_NE(atlas.Find("p0"), nullptr);
    int gone = 0;
    for (int i = 1; i < added; ++i) gone += atlas.Find("p" + std::to_string(i)) ? 0 : 1;
    EXPECT_GT(gone, 0);
    // Plain colours are drawn from a white texel of the page asked for.
    EXPECT_EQ(atlas.Solid(fresh->texture).texture, fresh->texture);

    SDL_FreeSurface(picture);
    SDL_FreeSurface(huge);
  }
}

// Round shapes drawn from masks cover what the plain painter's fans cover, with smoothed edges, in
// one call with the labels around them.
TEST(RenderBatchTest, RoundShapesFromMasksCoverWhatTheirOutlinesDo) {
  OffscreenTarget plain(540, 960, false), batched(540, 960, true);
  ASSERT_TRUE(plain.ok() && batched.ok());
  struct Shape {
    Rect box;
    float radius;  // < 0: a disc
    float turn;
  };
  const Shape shapes[] = {
      {{100, 1500, 200, 200}, -1, 0},  // a disc
      {{400, 1500, 300, 120}, -1, 0},  // stretched to an ellipse
      {{100, 1100, 400, 240}, 40, 0},  // a rounded box
      {{600, 1100, 300, 300}, 30, 25}, // turned
      {{100, 700, 60, 30}, 12, 0},     // small, its radius clamped to half its height
  };
  TextStyle style;
  style.fontSize = 30;
  for (OffscreenTarget* t : {&plain, &batched}) {
    Painter& p = t->painter();
    p.Clear(Color(1, 1, 1, 1));
    float labelX = 20;
    for (const Shape& s : shapes) {
      Sprite sprite;
      sprite.shape = s.radius < 0 ? Sprite::Shape::Circle : Sprite::Shape::RoundedBox;
      sprite.cornerRadius = std::max(0.0f, s.radius);
      sprite.color = Color(0.1f, 0.3f, 0.6f, 1);
      sprite.label = "";
      p.DrawSprite(sprite, s.box, Color::white(), s.turn);
      p.DrawText(TextLayout::Layout("원 丸", style, {200, 40}), {labelX, 60}, style);
      labelX += 210;
    }
    p.FillCircle({800, 400}, 60, Color(0.8f, 0.2f, 0.2f, 1));
    p.FillRect({100, 300, 300, 150}, Color(0.2f, 0.6f, 0.2f, 1), 30);
  }
  DrawCalls(plain);
  // The batched frame: one call after the clear, the first frame's new pictures written in between.
  EXPECT_LE(DrawCalls(batched), 4);

  // The same area is covered, and the edge shows in-between shades only in the batched picture.
  auto measure = [](OffscreenTarget& t, const Rect& box, int& covered, int& partial) {
    covered = partial = 0;
    const int x0 = static_cast<int>(box.x / 2) - 4, x1 = static_cast<int>(box.xMax() / 2) + 4;
    const int y0 = static_cast<int>(box.y / 2) - 4, y1 = static_cast<int>(box.yMax() / 2) + 4;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const float r = t.PixelAt(x, y).r;  // white paper: 1, the shapes' colour: 0.1 or more
        covered += r < 0.55f ? 1 : 0;
        partial += r > 0.2f && r < 0.9f ? 1 : 0;
      }
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.box.x + s.box.y);
    int plainCovered = 0, plainPartial = 0, batchedCovered = 0, batchedPartial = 0;
    const Rect area{s.box.x - 60, s.box.y - 60, s.box.width + 120, s.box.height + 120};
    measure(plain, area, plainCovered, plainPartial);
    measure(batched, area, batchedCovered, batchedPartial);
    EXPECT_GT(plainCovered, 300);
    EXPECT_NEAR(batchedCovered, plainCovered, plainCovered / 25 + 8);
    EXPECT_GT(batchedPartial, plainPartial);
  }
  // Outside a rounded corner is paper in both, the middle is the colour in both.
  for (OffscreenTarget* t : {&plain, &batched}) {
    EXPECT_GT(t->PixelAt(51, 481).r, 0.95f);   // the rounded box's lower left corner, outside its curve
    EXPECT_LT(t->PixelAt(150, 610).r, 0.15f);  // its middle
    EXPECT_LT(t->PixelAt(100, 800).r, 0.15f);  // the disc's middle
  }
}

TEST(RenderBatchTest, APageFullOfShelvesStillTakesShortPicturesAndANearAddNeverEmptiesOne) {
  SmallRenderer small64;
  ASSERT_NE(small64.renderer, nullptr);
  {
    AtlasPages atlas(small64.renderer, 64, 1, 60);
    SDL_Surface* tall = SDL_CreateRGBSurfaceWithFormat(0, 10, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(atlas.Add("tall", tall), nullptr);    // a shelf 44 high under the white block's
    ASSERT_NE(atlas.Add("small", small), nullptr);  // the last shelf, 12 high, to the page's foot
    // Too tall for the small one's shelf, too short for the tall one's to be a close fit, and no room
    // for a new shelf: it goes beside the tall one.
    const AtlasPages::Entry* beside = atlas.Add("wide", wide);
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(beside->v0, atlas.Find("tall")->v0);

    // Full and not used this frame: a near add finds no room and empties nothing.
    atlas.NextFrame();
    int n = 0;
    while (atlas.AddNear("near" + std::to_string(n), small, 0)) ++n;
    EXPECT_EQ(atlas.AddNear("more", wide, 0), nullptr);
    EXPECT_NE(atlas.Find("tall"), nullptr);
    EXPECT_EQ(atlas.AddNear("nowhere", small, -1), nullptr);
    SDL_FreeSurface(tall);
    SDL_FreeSurface(wide);
    SDL_FreeSurface(small);
  }
}
