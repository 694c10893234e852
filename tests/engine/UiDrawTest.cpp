/*
 * Builds small canvases through UiBuilder, draws them into a painter that only takes notes, and
 * compares the notes with the expected order, rectangles and colours. The fixture's Draw() returns
 * a fresh recording, so a test can change the scene and draw again. The expected rectangles come
 * from a 1080 by 1920 canvas with its origin at the lower left, where a widget that is not placed
 * sits centred on (540, 960). The panel and tick box pictures are shared state, so the tests that
 * set them clear them at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PanelPicture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TogglePicture.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

namespace {

// Writes down what was drawn, with the sprite or text and the rectangle.
class RecordingPainter : public Painter {
 public:
  // One painter call. The field what holds the kind of call, followed by the sprite name or the
  // text where there is one; rect stays empty for circles and pops, and color keeps its default
  // for pushes and pops.
  struct Call {
    std::string what;
    Rect rect;
    Color color;
  };
  std::vector<Call> calls;
  TextStyle lastTextStyle;
  std::vector<bool> spriteLabels;  // whether each sprite was asked to show its placeholder label

  void FillRect(const Rect& r, const Color& c, float) override { calls.push_back({"fill", r, c}); }
  void StrokeRect(const Rect& r, const Color& c, float) override { calls.push_back({"stroke", r, c}); }
  void FillCircle(Vector2, float, const Color& c) override { calls.push_back({"circle", {}, c}); }
  void DrawSprite(const Sprite& s, const Rect& r, const Color& tint, float, const SpriteDrawOptions& options) override {
    // Only DrawSprite adds here, so the labels line up with the "sprite:" entries in calls and not
    // with calls as a whole.
    spriteLabels.push_back(options.showLabel);
    calls.push_back({"sprite:" + s.name, r, tint});
  }
  void DrawRadial(const Sprite& s, const Rect& r, const Color& tint, float) override {
    calls.push_back({"radial:" + s.name, r, tint});
  }
  // Joins the runs, so a test need not care how the layout split the text. The alpha argument is
  // multiplied into the recorded colour, and the rectangle keeps just the origin, with zero width
  // and height.
  void DrawText(const TextLayoutResult& t, Vector2 origin, const TextStyle& style, float alpha, float,
                Vector2) override {
    std::string all;
    for (const auto& run : t.runs) all += run.text;
    lastTextStyle = style;
    Color c = style.color;
    c.a *= alpha;
    calls.push_back({"text:" + all, {origin.x, origin.y, 0, 0}, c});
  }
  void PushClip(const Rect& r) override { calls.push_back({"push", r, {}}); }
  void PopClip() override { calls.push_back({"pop", {}, {}}); }

  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.what);
    return out;
  }
};

SpritePtr MakeSprite(const std::string& name, Vector2 size) {
  auto s = std::make_shared<Sprite>();
  s->name = name;
  s->size = size;
  return s;
}

// A sprite as large as the screen. The corner radius is 20 for both shapes, so the cover test also
// shows that a radius on a plain Box does not stop it from hiding things.
SpritePtr CoverSprite(Sprite::Shape shape, const std::string& file) {
  auto s = std::make_shared<Sprite>();
  s->name = "cover";
  s->size = {1080, 1920};
  s->shape = shape;
  s->cornerRadius = 20.0f;
  s->file = file;
  return s;
}

// gtest makes a new fixture object for each test, so each test starts with its own engine_.
class UiDrawTest : public ::testing::Test {
 protected:
  RecordingPainter Draw() {
    RecordingPainter p;
    Canvas::DrawAll(p);
    return p;
  }
  Engine engine_;
};

TEST_F(UiDrawTest, CanvasesDrawBySortingOrderThenSceneOrder) {
  // Made first but sorted 5, so its image comes last. First and Second tie at 0 and keep the order
  // they were made in.
  GameObject* top = Canvas::CreateRoot("Top", 5);
  GameObject* first = Canvas::CreateRoot("First", 0);
  GameObject* second = Canvas::CreateRoot("Second", 0);
  UiBuilder::CreateImage(top, "t", MakeSprite("top", {10, 10}));
  UiBuilder::CreateImage(first, "a", MakeSprite("a", {10, 10}));
  UiBuilder::CreateImage(first, "b", MakeSprite("b", {10, 10}));
  UiBuilder::CreateImage(second, "c", MakeSprite("c", {10, 10}));
  GameObject* off = UiBuilder::CreateImage(second, "hidden", MakeSprite("hidden", {10, 10}))->gameObject();
  off->SetActive(false);
  EXPECT_EQ(Draw().Names(), (std::vector<std::string>{"sprite:a", "sprite:b", "sprite:c", "sprite:top"}));
}

TEST_F(UiDrawTest, NestedCanvasThatOverridesSortingDrawsInItsOwnTurn) {
  GameObject* root = Canvas::CreateRoot("Root", 0);
  GameObject* other = Canvas::CreateRoot("Other", 1);
  RectTransform* nested = UiBuilder::CreateRect(root, "Nested", {100, 100});
  auto* nc = nested->gameObject()->AddComponent<Canvas>();
  // The nested canvas leaves its parent's turn: Root draws at 0, Other at 1, and this one at 2.
  nc->overrideSorting = true;
  nc->sortingOrder = 2;
  UiBuilder::CreateImage(nested->gameObject(), "n", MakeSprite("nested", {10, 10}));
  UiBuilder::CreateImage(root, "r", MakeSprite("root", {10, 10}));
  UiBuilder::CreateImage(other, "o", MakeSprite("other", {10, 10}));
  EXPECT_EQ(Draw().Names(), (std::vector<std::string>{"sprite:root", "sprite:other", "sprite:nested"}));
  // The raycast list is topmost first, the reverse of drawing. The three images share the centre
  // point (540, 960), so the one drawn last leads.
  EXPECT_EQ(Canvas::RaycastGraphics({540, 960}).front()->name(), "n");
}

TEST_F(UiDrawTest, MasksClipTheirChildren) {
  GameObject* canvas = Canvas::CreateRoot("Canvas");
  Image* view = UiBuilder::CreatePanel(canvas, "View", {200, 200}, Color::white());
  // The mask's own white panel is not drawn but still clips, so the expected calls hold a push and
  // no fill.
  view->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  UiBuilder::CreateImage(view->gameObject(), "Item", MakeSprite("item", {500, 50}));
  RectTransform* area = UiBuilder::CreateRect(canvas, "Area", {50, 50});
  area->gameObject()->AddComponent<RectMask2D>();
  UiBuilder::CreateImage(area->gameObject(), "Inner", MakeSprite("inner", {10, 10}));

  RecordingPainter p = Draw();
  EXPECT_EQ(p.Names(), (std::vector<std::string>{"push", "sprite:item", "pop", "push", "sprite:inner", "pop"}));
  // 200 by 200 centred on (540, 960) starts at 540 - 100 = 440 and 960 - 100 = 860.
  EXPECT_EQ(p.calls[0].rect, (Rect{440, 860, 200, 200}));
}

TEST_F(UiDrawTest, ScaleAndGroupsReachTheDrawing) {
  GameObject* canvas = Canvas::CreateRoot("Canvas");
  RectTransform* popup = UiBuilder::CreateRect(canvas, "Popup", {400, 200});
  popup->setLocalScale({0.5f, 0.5f, 1});
  auto* group = popup->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  Image* bg = UiBuilder::CreatePanel(popup->gameObject(), "Bg", {400, 200}, Color{1, 1, 1, 0.8f});
  (void)bg;
  RecordingPainter p = Draw();
  ASSERT_EQ(p.calls.size(), 1u);
  // Scale works about the centre: 400 by 200 halves to 200 by 100, which starts at 540 - 100 = 440
  // and 960 - 50 = 910. The alpha below is the panel's 0.8 times the group's 0.5.
  EXPECT_EQ(p.calls[0].rect, (Rect{440, 910, 200, 100}));
  EXPECT_FLOAT_EQ(p.calls[0].color.a, 0.4f);

  group->alpha = 0.0f;  // faded out entirely: nothing to draw
  EXPECT_TRUE(Draw().calls.empty());
}

// A sliced image of a framed picture keeps its corners at their size and stretches the rest; without
// insets, without a picture, or not sliced, the picture is drawn whole.
TEST_F(UiDrawTest, SlicedImageKeepsTheFrameCorners) {
  struct Case {
    const char* what;
    Image::Type type;
    bool border;
    bool picture;
    size_t calls;
  };
  // Cutting into nine needs the Sliced type, insets and a page together. The last three cases each
  // take one of them away and fall back to a single whole draw.
  const Case cases[] = {
      {"sliced frame", Image::Type::Sliced, true, true, 9},
      {"simple frame", Image::Type::Simple, true, true, 1},
      {"sliced, no insets", Image::Type::Sliced, false, true, 1},
      {"sliced, no picture yet", Image::Type::Sliced, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* canvas = Canvas::CreateRoot(c.what);
    auto frame = std::make_shared<Sprite>();
    frame->name = "frame";
    frame->size = {100, 100};
    if (c.border) frame->border = {20, 20, 20, 20};
    if (c.picture) frame->page = "Art/UI_0.png";
    Image* image = UiBuilder::CreateImage(canvas, "Frame", frame, {900, 500});
    image->type = c.type;
    RecordingPainter p = Draw();
    ASSERT_EQ(p.calls.size(), c.calls);
    if (c.calls == 9) {
      // The pieces run from the lower left to the upper right, which puts the middle at index 4.
      // The image spans 90 to 990 across and 710 to 1210 up; taking 20 off each side leaves 860 by
      // 460 from (110, 730).
      EXPECT_EQ(p.calls.front().rect, (Rect{90, 710, 20, 20}));   // lower left corner at its size
      EXPECT_EQ(p.calls[4].rect, (Rect{110, 730, 860, 460}));     // the middle takes the rest
      EXPECT_EQ(p.calls.back().rect, (Rect{970, 1190, 20, 20}));  // upper right corner
    } else {
      EXPECT_EQ(p.calls.front().rect, (Rect{90, 710, 900, 500}));
    }
    canvas->SetActive(false);  // the next case draws alone
  }
}

// Opaque cards stand on the drawn panel picture, sliced; dims, lines and full backdrops stay boxes.
TEST_F(UiDrawTest, PanelsOfACardsSizeTakeThePanelPicture) {
  auto card = std::make_shared<Sprite>();
  card->name = "card";
  card->border = {30, 30, 30, 30};
  // CreatePanel picks the picture while it builds the panel, so the picture has to be set before
  // the loop.
  PanelPicture::Set(card);
  GameObject* canvas = Canvas::CreateRoot("Canvas");
  struct Case {
    const char* what;
    Vector2 size;
    Color color;
    bool drawn;
  };
  // The 900 by 700 size appears both as a card and as a dim, so size alone does not decide: the
  // cream one at alpha 1 takes the picture, the dark ones at 0.6 and 0.86 do not. An alpha of 0.97
  // still counts as a card.
  const Case cases[] = {
      {"cream card", {900, 700}, Color{1.0f, 0.98f, 0.95f, 1.0f}, true},
      {"bubble a touch see-through", {1000, 200}, Color{1.0f, 0.98f, 0.93f, 0.97f}, true},
      {"dim", {900, 700}, Color{0, 0, 0, 0.6f}, false},
      {"dark backdrop", {900, 700}, Color{0.16f, 0.11f, 0.08f, 0.86f}, false},
      {"thin line", {400, 8}, Color::white(), false},
      {"full backdrop", {1080, 1920}, Color::white(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Image* panel = UiBuilder::CreatePanel(canvas, c.what, c.size, c.color);
    EXPECT_EQ(panel->sprite == card, c.drawn);
    EXPECT_EQ(panel->type == Image::Type::Sliced, c.drawn);
  }
  // The picture is set on the class and not on an engine, so it is cleared here to keep it away
  // from panels that later tests build.
  PanelPicture::Set(nullptr);
}

// A tick box stands on the drawn box with the drawn tick in it; without both pictures it stays a
// plain square with a coloured mark.
TEST_F(UiDrawTest, TickBoxesTakeTheDrawnBoxAndTick) {
  GameObject* canvas = Canvas::CreateRoot("Canvas");
  auto box = MakeSprite("box", {72, 72});
  auto tick = MakeSprite("tick", {72, 72});
  struct Case {
    const char* what;
    SpritePtr box, tick;
    bool drawn;
  };
  const Case cases[] = {{"pictures set", box, tick, true}, {"no pictures", nullptr, nullptr, false}, {"tick missing", box, nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TogglePicture::Set(c.box, c.tick);
    Toggle* toggle = UiBuilder::CreateToggle(canvas, c.what, "", {90, 90});
    // These casts are unchecked and rely on CreateToggle building both graphics as Images.
    auto* background = static_cast<Image*>(toggle->targetGraphic.get());
    auto* mark = static_cast<Image*>(toggle->graphic.get());
    // Compared with the local box and tick rather than the case's fields, which can be null and
    // would then match a plain toggle's empty sprite. In the last case even the box that was given
    // goes unused, since the tick is missing.
    EXPECT_EQ(background->sprite == box, c.drawn);
    EXPECT_EQ(mark->sprite == tick, c.drawn);
    // The drawn tick keeps its own colours; the plain mark is green.
    EXPECT_EQ(mark->color == Color::white(), c.drawn);
    toggle->gameObject()->SetActive(false);
  }
  TogglePicture::Set(nullptr, nullptr);
}

TEST_F(UiDrawTest, ImageFillCutsFromItsOrigin) {
  GameObject* canvas = Canvas::CreateRoot("Canvas");
  Image* bar = UiBuilder::CreateImage(canvas, "Bar", MakeSprite("bar", {100, 20}), {100, 20});
  UiBuilder::Place(UiBuilder::RectOf(bar), {0, 0});
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->fillAmount = 0.25f;
  bar->fillOrigin = Image::OriginRight;
  RecordingPainter p = Draw();
  ASSERT_EQ(p.Names(), (std::vector<std::string>{"push", "sprite:bar", "pop"}));
  // A quarter of 100 is 25, and filling from the right edge leaves x from 75 to 100. The sprite is
  // still drawn at its full 100 by 20 under that clip, so the picture is cut and not squeezed.
  EXPECT_EQ(p.calls[0].rect, (Rect{75, 0, 25, 20}));
  EXPECT_EQ(p.calls[1].rect, (Rect{0, 0, 100, 20}));
}

TEST_F(UiDrawTest, ImageSizesAndAspect) {
  GameObject* canvas = Canvas::CreateRoot("Canvas");
  Image* native = UiBuilder::CreateImage(canvas, "Native", MakeSprite("s", {120, 60}));
  EXPECT_EQ(UiBuilder::RectOf(native)->size(), (Vector2{120, 60}));
  Image* fitted = UiBuilder::CreateImage(canvas, "Fit", MakeSprite("s", {120, 60}), {200, 200});
  fitted->preserveAspect = true;
  // The sprite is twice as wide as it is high, so a 200 by 200 box gives it 200 by 100, centred: y
  // starts at 960 - 50 = 910.
  EXPECT_EQ(fitted->drawRect(), (Rect{440, 910, 200, 100}));
  Image* plain = UiBuilder::CreatePanel(canvas, "Plain", {10, 10}, Color{0, 1, 0, 1});
  native->gameObject()->SetActive(false);
  fitted->gameObject()->SetActive(false);
  (void)plain;
  EXPECT_EQ(Draw().Names(), (std::vector<std::string>{"fill"}));
}

TEST_F(UiDrawTest, PlaceholderLabelGivesWayToAnActiveTextChild) {
  GameObject* canvas = Canvas::CreateRoot("Canvas");
  Image* button = UiBuilder::CreateImage(canvas, "Button", MakeSprite("btn_green", {200, 80}));
  Image* plain = UiBuilder::CreateImage(canvas, "Plain", MakeSprite("icon", {80, 80}));
  UiBuilder::CreateImage(plain->gameObject(), "Badge", MakeSprite("badge", {20, 20}));  // not a text
  Text* label = UiBuilder::CreateText(button->gameObject(), "ButtonText", "Buy");
  auto pictured = std::make_shared<Sprite>(*MakeSprite("photo", {80, 80}));
  pictured->file = "Tex/photo.png";
  Image* photo = UiBuilder::CreateImage(canvas, "Photo", pictured);
  UiBuilder::CreateText(photo->gameObject(), "Caption", "Me");

  struct Case {
    const char* name;
    std::function<void()> change;
    bool buttonLabel;
  };
  // The cases share one scene and each starts from the state the one before left. The third has to
  // switch the label object back on before it can try a disabled component on an active object, so
  // their order matters.
  const Case cases[] = {
      {"active text child", [] {}, false},
      {"text child inactive", [&] { label->gameObject()->SetActive(false); }, true},
      {"text disabled", [&] {
         label->gameObject()->SetActive(true);
         label->setEnabled(false);
       }, true},
      {"text back on", [&] { label->setEnabled(true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    RecordingPainter p = Draw();
    std::map<std::string, bool> shown;
    // k moves on only at sprite calls, because spriteLabels has no entry for the texts in between.
    // Finding "sprite:" at position 0 is a test for the prefix.
    for (size_t i = 0, k = 0; i < p.calls.size(); ++i) {
      if (p.calls[i].what.rfind("sprite:", 0) == 0) shown[p.calls[i].what] = p.spriteLabels[k++];
    }
    EXPECT_EQ(shown["sprite:btn_green"], c.buttonLabel);
    EXPECT_TRUE(shown["sprite:icon"]);
    EXPECT_TRUE(shown["sprite:badge"]);
    // A sprite with a picture file keeps its label for when the file is missing.
    EXPECT_TRUE(shown["sprite:photo"]);
  }
}

TEST_F(UiDrawTest, TextPreferredSizeGrowsWithItsText) {
  GameObject* canvas = Canvas::CreateRoot("Canvas");
  Text* t = UiBuilder::CreateText(canvas, "Label", "Tea", 36, TextAnchor::UpperLeft, {300, 50});
  float shortWidth = t->preferredWidth();
  float oneLine = t->preferredHeight();
  // The sizes are read again after plain field writes, with no redraw in between, so they must
  // follow the current text, overflow mode and font size.
  t->text = "Tea and cakes for every guest who walks in";
  EXPECT_GT(shortWidth, 0.0f);
  EXPECT_GT(t->preferredWidth(), shortWidth * 3);
  EXPECT_GT(t->preferredHeight(), oneLine * 1.5f);  // wraps at the 300 wide box
  t->horizontalOverflow = HorizontalWrapMode::Overflow;
  // Overflow turns wrapping off, so the long text is back to the height of one line whatever the
  // box width.
  EXPECT_FLOAT_EQ(t->preferredHeight(), oneLine);
  t->fontSize = 72;
  EXPECT_GT(t->preferredHeight(), oneLine * 1.5f);
}

TEST_F(UiDrawTest, TextDrawsScaledWithItsOutline) {
  GameObject* canvas = Canvas::CreateRoot("Canvas");
  RectTransform* popup = UiBuilder::CreateRect(canvas, "Popup", {600, 200});
  popup->setLocalScale({0.5f, 0.5f, 1});
  Text* t = UiBuilder::CreateText(popup->gameObject(), "Label", "<b>Open</b>", 40);
  auto* outline = t->gameObject()->AddComponent<Outline>();
  outline->effectColor = Color{1, 0, 0, 1};
  outline->effectDistance = {3, -3};
  RecordingPainter p = Draw();
  ASSERT_EQ(p.calls.size(), 1u);
  // The bold tags are markup and do not reach the runs. The half scale reaches the style: font
  // size 40 becomes 20, and the outline distance of 3 becomes a width of 1.5.
  EXPECT_EQ(p.calls[0].what, "text:Open");
  EXPECT_EQ(p.lastTextStyle.fontSize, 20);
  EXPECT_TRUE(p.lastTextStyle.outline);
  EXPECT_EQ(p.lastTextStyle.outlineColor, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(p.lastTextStyle.outlineWidth, 1.5f);
}

TEST_F(UiDrawTest, AGroupIgnoringItsParentsShowsUnderAFadedOutOne) {
  GameObject* canvas = Canvas::CreateRoot("Canvas");
  RectTransform* faded = UiBuilder::CreateRect(canvas, "Faded", {400, 400});
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
  UiBuilder::CreateImage(faded->gameObject(), "Gone", MakeSprite("gone", {10, 10}));
  RectTransform* own = UiBuilder::CreateRect(faded->gameObject(), "Own", {100, 100});
  auto* group = own->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  // This cuts the chain of alphas: Kept draws at its own 0.5, where a product with the parent's 0
  // would give nothing. Drawing therefore cannot simply stop at a faded out group.
  group->ignoreParentGroups = true;
  UiBuilder::CreateImage(own->gameObject(), "Kept", MakeSprite("kept", {10, 10}));
  RecordingPainter p = Draw();
  EXPECT_EQ(p.Names(), (std::vector<std::string>{"sprite:kept"}));
  EXPECT_FLOAT_EQ(p.calls[0].color.a, 0.5f);
}

// What is drawn under a full-screen image, by how the image is made; a call in the world goes first,
// and the image's own call reads as "cover".
TEST(CanvasCoverTest, AnOpaqueFullScreenImageHidesWhatIsDrawnBeforeIt) {
  const std::vector<std::string> all{"world", "sprite:low", "sprite:before", "cover", "sprite:after", "sprite:high"};
  const std::vector<std::string> covered{"cover", "sprite:after", "sprite:high"};
  struct Case {
    const char* name;
    std::function<void(Image&)> make;
    bool hides;
  };
  const std::vector<Case> cases{
      {"a plain opaque box", [](Image&) {}, true},
      {"an opaque placeholder box", [](Image& i) { i.sprite = CoverSprite(Sprite::Shape::Box, ""); }, true},
      {"see-through", [](Image& i) { i.color.a = 0.9f; }, false},
      {"short of the screen", [](Image& i) { i.rectTransform()->setSizeDelta({1080, 1900}); }, false},
      {"a picture file", [](Image& i) { i.sprite = CoverSprite(Sprite::Shape::Box, "cover.png"); }, false},
      {"rounded corners", [](Image& i) { i.sprite = CoverSprite(Sprite::Shape::RoundedBox, ""); }, false},
      {"filled part way", [](Image& i) {
         i.type = Image::Type::Filled;
         i.fillAmount = 0.5f;
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The engine lives inside the loop, so a case counts only its own five graphics at the end.
    Engine engine;
    GameObject* low = Canvas::CreateRoot("Low", 0);
    GameObject* mid = Canvas::CreateRoot("Mid", 1);
    GameObject* high = Canvas::CreateRoot("High", 2);
    UiBuilder::CreateImage(low, "low", MakeSprite("low", {10, 10}));
    RectTransform* screen = UiBuilder::CreateRect(mid, "Screen", {1080, 1920});
    UiBuilder::CreateImage(screen->gameObject(), "before", MakeSprite("before", {10, 10}));
    Image* cover = UiBuilder::CreatePanel(screen->gameObject(), "Cover", {1080, 1920}, Color{0.2f, 0.3f, 0.4f, 1});
    UiBuilder::CreateImage(screen->gameObject(), "after", MakeSprite("after", {10, 10}));
    UiBuilder::CreateImage(high, "high", MakeSprite("high", {10, 10}));
    // The change comes after the scene is built, so the sibling order is the same in each case and
    // only the image itself differs.
    c.make(*cover);

    RecordingPainter p;
    // The callback is skipped too when the cover hides the world, so it should hold nothing but
    // drawing.
    Canvas::DrawAll(p, [&] { p.calls.push_back({"world", {}, {}}); });
    std::vector<std::string> names = p.Names();
    // The cover's call is named by how it was drawn: "fill" without a sprite, "sprite:cover" with
    // one, "radial:" when the sprite name is empty. Folding them into one word lets the cases
    // share two expected lists.
    std::replace_if(names.begin(), names.end(), [](const std::string& n) {
      return n == "fill" || n == "sprite:cover" || n == "radial:";
    }, std::string("cover"));
    EXPECT_EQ(names, c.hides ? covered : all);
    // The pointer still meets what lies under it.
    EXPECT_EQ(Canvas::GraphicsInDrawOrder().size(), 5u);
  }
}

}  // namespace
