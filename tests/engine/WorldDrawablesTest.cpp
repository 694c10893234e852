/*
 * Checks sprites and text meshes in two stages: first their bounds in world units, then what
 * reaches the painter when they are drawn through the main camera. The fixture builds the engine,
 * the camera and the sprites, and a recording painter stores each sprite or text call so that its
 * arguments can be compared with screen coordinates worked out by hand. Records pile up over
 * several draws on one painter, so the checks index them in call order. Copying by Instantiate is
 * covered as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

using namespace engine;

namespace {

// Allows for float rounding from scaling and rotation, which exact comparison would reject.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Keeps what was drawn where.
class RecordingPainter : public Painter {
 public:
  // Holds values rather than references, so changing the renderer between draws leaves earlier
  // records as they were.
  struct SpriteCall {
    Rect rect;
    Color tint;
    float rotation;
    bool flipX;
    bool flipY;
  };
  std::vector<SpriteCall> sprites;
  // The three text lists grow together, one entry per DrawText call, so the same index describes
  // the same call.
  std::vector<Vector2> textOrigins;
  std::vector<int> textSizes;
  struct Turn {
    float degrees;
    Vector2 pivot;
  };
  std::vector<Turn> textTurns;

  // Shapes, radial sprites and clips are dropped, so a drawable that used them would leave no
  // record here.
  void FillRect(const Rect&, const Color&, float) override {}
  void StrokeRect(const Rect&, const Color&, float) override {}
  void FillCircle(Vector2, float, const Color&) override {}
  void DrawSprite(const Sprite&, const Rect& r, const Color& tint, float rotation,
                  const SpriteDrawOptions& options) override {
    sprites.push_back({r, tint, rotation, options.flipX, options.flipY});
  }
  void DrawRadial(const Sprite&, const Rect&, const Color&, float) override {}
  void DrawText(const TextLayoutResult&, Vector2 origin, const TextStyle& style, float, float rotation,
                Vector2 pivot) override {
    textOrigins.push_back(origin);
    textTurns.push_back({rotation, pivot});
    textSizes.push_back(style.fontSize);
  }
  void PushClip(const Rect&) override {}
  void PopClip() override {}
};

class WorldDrawablesTest : public ::testing::Test {
 protected:
  // The world size is pixels divided by pixels per unit, then scaled: 200 by 100 pixels at 100 per
  // unit gives 2 by 1 units.
  SpriteRenderer* MakeSprite(Vector3 position, Vector2 pixels, float ppu = 100.0f) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = pixels;
    sprite->pixelsPerUnit = {ppu, ppu};
    GameObject* go = GameObject::Create("Sprite");
    go->transform()->setPosition(position);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    return r;
  }
  // Declared before cam_ because members are initialised in order, and the engine has to exist
  // when the camera is created.
  Engine engine_;
  Camera* cam_ = Camera::CreateMain();
};

TEST_F(WorldDrawablesTest, SpriteBoundsComeFromNativeSizePixelsPerUnitAndScale) {
  SpriteRenderer* r = MakeSprite({1.0f, 2.0f, 0.0f}, {200.0f, 100.0f});
  // The box is centred on the object: 2 by 1 units around (1, 2) starts at x = 1 - 1 = 0 and y = 2
  // - 0.5 = 1.5.
  ExpectRect(r->bounds(), {0.0f, 1.5f, 2.0f, 1.0f});

  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->setLocalScale({0.5f, 0.5f, 1.0f});
  // The true argument keeps the world position, so the sprite stays at (1, 2) under the half-size
  // parent.
  r->transform()->SetParent(parent->transform(), true);
  r->transform()->setLocalScale({3.0f, -4.0f, 1.0f});  // a mirrored sprite keeps a positive size
  // The scales multiply to 1.5 and -2, so the size is 2 * 1.5 = 3 by 1 * 2 = 2, which puts the
  // corner at (1 - 1.5, 2 - 1).
  ExpectRect(r->bounds(), {-0.5f, 1.0f, 3.0f, 2.0f});

  r->transform()->setLocalRotationZ(90.0f);
  // A quarter turn swaps the sides to 2 by 3 while the centre stays at (1, 2).
  ExpectRect(r->bounds(), {0.0f, 0.5f, 2.0f, 3.0f});
}

TEST_F(WorldDrawablesTest, SlicedSpriteTakesItsOwnSizeAndHalfResolutionDoublesSimpleOnes) {
  SpriteRenderer* simple = MakeSprite({0.0f, 0.0f, 0.0f}, {100.0f, 100.0f}, 50.0f);
  // 100 pixels at 50 per unit make 2 units, twice what 100 per unit would give.
  ExpectRect(simple->bounds(), {-1.0f, -1.0f, 2.0f, 2.0f});

  SpriteRenderer* sliced = MakeSprite({0.0f, 0.0f, 0.0f}, {100.0f, 100.0f});
  sliced->drawMode = SpriteDrawMode::Sliced;
  sliced->size = {4.0f, 0.5f};
  // The sprite's pixels would give 1 by 1 here; in sliced mode the renderer's own size is used
  // instead.
  ExpectRect(sliced->bounds(), {-2.0f, -0.25f, 4.0f, 0.5f});

  // A sliced renderer keeps its size without a sprite, while a simple one has nothing to take a
  // size from and reports zero.
  sliced->sprite = nullptr;
  EXPECT_EQ(sliced->localSize(), (Vector2{4.0f, 0.5f}));
  sliced->drawMode = SpriteDrawMode::Simple;
  EXPECT_EQ(sliced->localSize(), Vector2::zero());
}

TEST_F(WorldDrawablesTest, SpriteDrawsAtItsScreenRectWithTintAndRotation) {
  // At 100 points per unit, -5.4 is the left edge of a 1080-point-wide view centred on the world
  // origin.
  SpriteRenderer* r = MakeSprite({-5.4f + 1.0f, 0.0f, 0.0f}, {200.0f, 100.0f});
  r->color = {1.0f, 0.5f, 0.5f, 0.8f};
  r->transform()->setLocalRotationZ(30.0f);
  RecordingPainter painter;
  r->Draw(painter, *cam_);
  ASSERT_EQ(painter.sprites.size(), 1u);
  // The centre is at 540 - 4.4 * 100 = 100 across and 960 up, so the box starts at (0, 910). It is
  // the unrotated box: the 30 degrees travel separately, whereas bounds() takes rotation into
  // account.
  ExpectRect(painter.sprites[0].rect, {0.0f, 910.0f, 200.0f, 100.0f});
  EXPECT_EQ(painter.sprites[0].tint, r->color);
  EXPECT_FLOAT_EQ(painter.sprites[0].rotation, 30.0f);
  EXPECT_FALSE(painter.sprites[0].flipX || painter.sprites[0].flipY);
  // Flips go to the painter; the box stays where it was.
  r->flipX = true;
  r->Draw(painter, *cam_);
  r->flipX = false;
  r->flipY = true;
  r->Draw(painter, *cam_);
  ASSERT_EQ(painter.sprites.size(), 3u);
  EXPECT_TRUE(painter.sprites[1].flipX && !painter.sprites[1].flipY);
  EXPECT_TRUE(!painter.sprites[2].flipX && painter.sprites[2].flipY);
  ExpectRect(painter.sprites[2].rect, painter.sprites[0].rect);
  // Drops the two flip records, so the final count shows whether either of the next two draws got
  // through.
  painter.sprites.resize(1);

  r->color.a = 0.0f;
  r->Draw(painter, *cam_);
  // Opacity is restored so that the second draw can be skipped for one reason alone, the missing
  // sprite.
  r->color.a = 1.0f;
  r->sprite = nullptr;
  r->Draw(painter, *cam_);
  EXPECT_EQ(painter.sprites.size(), 1u);
}

TEST_F(WorldDrawablesTest, InstantiateCopiesDrawables) {
  SpriteRenderer* r = MakeSprite({0.0f, 0.0f, 0.0f}, {10.0f, 10.0f});
  r->sortingOrder = 7;
  r->flipX = true;
  auto* t = r->gameObject()->AddComponent<TextMesh>();
  t->text = "Tea";
  t->anchor = TextAnchor::MiddleCenter;
  GameObject* copy = GameObject::Instantiate(r->gameObject());
  auto* rc = copy->GetComponent<SpriteRenderer>();
  auto* tc = copy->GetComponent<TextMesh>();
  ASSERT_TRUE(rc && tc);
  // Both renderers point at the same Sprite; the image data is shared and not duplicated.
  EXPECT_EQ(rc->sprite, r->sprite);
  EXPECT_EQ(rc->sortingOrder, 7);
  EXPECT_TRUE(rc->flipX);
  EXPECT_EQ(tc->text, "Tea");
  EXPECT_EQ(tc->anchor, TextAnchor::MiddleCenter);
}

TEST_F(WorldDrawablesTest, TextMeshAnchorPlacesTheTextAroundItsObject) {
  GameObject* go = GameObject::Create("Label");
  go->transform()->setPosition({1.0f, 1.0f, 0.0f});
  auto* t = go->AddComponent<TextMesh>();
  t->text = "Price 100";
  t->fontSize = 50;
  t->characterSize = 0.1f;  // half a unit per em
  // 50 * 0.1 is 5, and the expected world size is a tenth of that.
  EXPECT_NEAR(t->worldFontSize(), 0.5f, 1e-5f);

  t->anchor = TextAnchor::LowerLeft;
  Rect lowerLeft = t->bounds();
  // An empty box would satisfy the anchor checks wherever it was anchored, so a real width is
  // required first.
  ASSERT_GT(lowerLeft.width, 0.0f);
  EXPECT_NEAR(lowerLeft.x, 1.0f, 1e-4f);
  EXPECT_NEAR(lowerLeft.y, 1.0f, 1e-4f);

  t->anchor = TextAnchor::MiddleCenter;
  Rect centred = t->bounds();
  EXPECT_NEAR(centred.center().x, 1.0f, 1e-4f);
  EXPECT_NEAR(centred.center().y, 1.0f, 1e-4f);

  t->anchor = TextAnchor::UpperRight;
  Rect upperRight = t->bounds();
  EXPECT_NEAR(upperRight.xMax(), 1.0f, 1e-4f);
  EXPECT_NEAR(upperRight.yMax(), 1.0f, 1e-4f);

  // Drawn through the game camera (100 points per unit) the lower-left sits on the screen point.
  t->anchor = TextAnchor::LowerLeft;
  RecordingPainter painter;
  t->Draw(painter, *cam_);
  ASSERT_EQ(painter.textOrigins.size(), 1u);
  // The object at (1, 1) lands at 540 + 100 across and 960 + 100 up; screen y grows upwards like
  // world y.
  EXPECT_NEAR(painter.textOrigins[0].x, 640.0f, 1e-2f);
  EXPECT_NEAR(painter.textOrigins[0].y, 1060.0f, 1e-2f);
  // Half a unit at 100 points per unit is 50 points, which here equals the fontSize set above.
  EXPECT_EQ(painter.textSizes[0], 50);
  EXPECT_EQ(painter.textTurns[0].degrees, 0.0f);

  // A turned object turns its text about the anchor point on the screen.
  t->anchor = TextAnchor::MiddleCenter;
  go->transform()->setLocalRotationZ(45.0f);
  t->Draw(painter, *cam_);
  // The painter still holds the first draw, so the turned text is at index 1.
  ASSERT_EQ(painter.textTurns.size(), 2u);
  EXPECT_FLOAT_EQ(painter.textTurns[1].degrees, 45.0f);
  EXPECT_NEAR(painter.textTurns[1].pivot.x, 640.0f, 1e-2f);
  EXPECT_NEAR(painter.textTurns[1].pivot.y, 1060.0f, 1e-2f);
}

}  // namespace
