/*
 * Registers the checks a scenario script can make on the game. A check tests its argument count,
 * looks up its subject, mostly through the runner, and answers Pass, or Fail with what was wanted
 * and what was found. Most read component state directly. Two need geometry: "drawn" renders the
 * scene into PlacedPictures and searches the record, while "apart" compares the boxes DrawnPieces
 * measures under two objects.
 */
#include "engine/script/BuiltInChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Painter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptClock.h"
#include "engine/script/ScriptCommandTable.h"
#include "engine/script/ScriptText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace engine {

namespace {

// A painter that keeps only where pictures and boxes went, to tell whether a widget made it into the
// picture of a frame.
class PlacedPictures : public Painter {
 public:
  // A null sprite stands for a plain filled box. The pointer is borrowed and serves to tell
  // sprites apart, so a record is good for the frame it was made from and should not be kept.
  struct Placed {
    const Sprite* sprite;
    Rect rect;
  };
  std::vector<Placed> placed;
  void FillRect(const Rect& r, const Color&, float) override { placed.push_back({nullptr, r}); }
  void StrokeRect(const Rect&, const Color&, float) override {}
  void FillCircle(Vector2, float, const Color&) override {}
  // Colour and options are dropped: what matters is that the renderer asked for this sprite at
  // this place.
  void DrawSprite(const Sprite& s, const Rect& r, const Color&, float, const SpriteDrawOptions&) override {
    placed.push_back({&s, r});
  }
  void DrawRadial(const Sprite& s, const Rect& r, const Color&, float) override { placed.push_back({&s, r}); }
  void DrawSpriteSliced(const Sprite& s, const Rect& r, const Color&, float) override { placed.push_back({&s, r}); }
  void DrawText(const TextLayoutResult&, Vector2, const TextStyle&, float, float, Vector2) override {}
  // Clips are ignored, so a picture that reaches the painter counts as placed even where a mask
  // would cut it away.
  void PushClip(const Rect&) override {}
  void PopClip() override {}
};

// Position and size may each differ by less than half a unit, which absorbs float rounding: widths
// 100 and 100.4 match, 100 and 100.5 do not.
bool SameRect(const Rect& a, const Rect& b) {
  return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f && std::abs(a.width - b.width) < 0.5f &&
         std::abs(a.height - b.height) < 0.5f;
}


// A component without a RectTransform gives a default Rect, so callers need no null test.
Rect UiRect(const Component* c) {
  const auto* rect = RectTransform::Of(c->transform());
  return rect ? rect->worldRect() : Rect{};
}

// Where each piece under an object puts ink: a text's laid-out lines (not its whole box), an image's
// picture, a world sprite's box on the screen; a piece drawn see-through (a tap catcher) puts none.
struct Piece {
  // Kept so that a failure can name the object that overlaps, which may be a deep child of the
  // path in the script.
  const GameObject* owner;
  Rect rect;
};

// Interface graphics come first, then world sprites projected by the camera, so that "apart" can
// compare one kind with the other. Disabled, inactive and nearly clear pieces are left out.
std::vector<Piece> DrawnPieces(const GameObject* root) {
  std::vector<Piece> pieces;
  for (Graphic* g : root->GetComponentsInChildren<Graphic>()) {
    if (!g->enabled() || !g->gameObject()->activeInHierarchy() || g->drawColor().a < 0.02f) continue;
    if (auto* text = dynamic_cast<Text*>(g)) {
      const auto* rt = RectTransform::Of(text->transform());
      // The absolute value lets mirrored text be measured like any other. Text scaled to almost
      // nothing is skipped, since the minimum font size below would give it ink it does not have.
      const float scale = std::fabs(text->transform()->lossyScale().y);
      if (!rt || text->text.empty() || scale < 0.001f) continue;
      const Rect box = rt->worldRect();
      TextStyle style = text->style();
      // The box from worldRect already has the scale in it, so the font must be scaled too or the
      // lines would wrap differently. Size 20 at scale 1.5 is laid out at 30; size 20 at 0.02
      // rounds to 0 and is raised to 1.
      style.fontSize = std::max(1, static_cast<int>(std::lround(text->fontSize * scale)));
      const TextLayoutResult layout = TextLayout::Layout(text->text, style, {box.width, box.height});
      bool any = false;
      Rect ink;
      for (const TextRun& run : layout.runs) {
        // Run positions are measured from the box's lower edge, so a negative lineBottom lies
        // beneath it. Under Truncate, a line at -0.6 is left out, while one at -0.4 is taken as
        // rounding and stays.
        if (text->verticalOverflow == VerticalWrapMode::Truncate && run.lineBottom < -0.5f) continue;
        const Rect r{box.x + run.position.x, box.y + run.position.y, run.width, run.height};
        // The first run sets the ink box instead of being merged into it, so the default Rect does
        // not stretch the result.
        if (!any) {
          ink = r;
          any = true;
          continue;
        }
        // Grows the box to hold both: runs spanning x 10 to 40 and 30 to 70 give x0 = 10 and a
        // width of 70 - 10 = 60. The corner is worked out before ink is overwritten.
        const float x0 = std::min(ink.xMin(), r.xMin()), y0 = std::min(ink.yMin(), r.yMin());
        ink = Rect{x0, y0, std::max(ink.xMax(), r.xMax()) - x0, std::max(ink.yMax(), r.yMax()) - y0};
      }
      // Text whose runs were all left out adds no piece, not an empty one.
      if (any) pieces.push_back({g->gameObject(), ink});
    } else if (auto* image = dynamic_cast<Image*>(g)) {
      pieces.push_back({g->gameObject(), image->drawRect()});
    } else {
      // Graphics that are neither text nor image count with their whole rect, as nothing finer is
      // known of them here.
      pieces.push_back({g->gameObject(), UiRect(g)});
    }
  }
  // Pictures in the world, by their box as the main camera puts it on the screen.
  if (const Camera* camera = Camera::main()) {
    // Without a main camera there is no screen position to compute, so world sprites then add no
    // pieces.
    for (SpriteRenderer* s : root->GetComponentsInChildren<SpriteRenderer>()) {
      if (!s->enabled() || !s->gameObject()->activeInHierarchy() || !s->sprite || s->color.a < 0.02f) continue;
      const Rect world = s->bounds();
      // Two opposite corners of the bounds, taken at depth 0, are projected and the screen box is
      // spanned between them.
      const Vector3 low = camera->WorldToScreenPoint({world.xMin(), world.yMin(), 0.0f});
      const Vector3 high = camera->WorldToScreenPoint({world.xMax(), world.yMax(), 0.0f});
      pieces.push_back({s->gameObject(), Rect{low.x, low.y, high.x - low.x, high.y - low.y}});
    }
  }
  return pieces;
}

// Rounds to whole units for the @x,y in failure messages: (12.6, 40.2) gives "13,40".
std::string Point(Vector2 p) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.0f,%.0f", static_cast<double>(p.x), static_cast<double>(p.y));
  return buf;
}

}  // namespace

// An entry is a name, the check itself and its usage line. The lambdas capture nothing, so all
// state comes from the runner and the engine at the moment a check runs.
void BuiltInChecks::Register(ScriptCommandTable& t) {
  using Args = ScriptArgs;
  // The object's own Text is preferred to one in its children. Whether it can be seen is not asked
  // here; "shown" and "visible" are for that.
  t.AddCheck("text", [](ScenarioRunner& r, const Args& a) {
    a.Expect(2, 2);
    const std::string& path = a.text(0);
    const std::string& wanted = a.text(1);
    GameObject* go = r.FindObject(path, true);
    if (!go) return ScriptCheckResult::Fail(ScriptText::Quote(wanted) + " at " + path, "no object at " + path);
    Text* text = go->GetComponent<Text>();
    if (!text) text = go->GetComponentInChildren<Text>(true);
    if (!text) return ScriptCheckResult::Fail(ScriptText::Quote(wanted) + " at " + path, "no Text at " + path);
    if (ScenarioRunner::ShowsExactly(text, wanted)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(ScriptText::Quote(wanted), ScriptText::Quote(text->text));
  }, "check text PATH \"expected\"");

  // On failure the texts that are showing are listed, without the empty ones, so a misspelt
  // expectation is easy to spot.
  t.AddCheck("shown", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    if (r.FindShownText(a.text(0))) return ScriptCheckResult::Pass();
    std::vector<std::string> shown;
    for (Text* t : r.ShownTexts()) {
      if (!t->text.empty()) shown.push_back(t->text);
    }
    return ScriptCheckResult::Fail("a text showing " + ScriptText::Quote(a.text(0)), ScriptText::JoinQuoted(shown, 12));
  }, "check shown \"text\"");

  // Stricter than "not-visible": a text FindShownText finds fails here even if it lies outside the
  // screen or a mask.
  t.AddCheck("not-shown", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    Text* t = r.FindShownText(a.text(0));
    if (!t) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail("no text showing " + ScriptText::Quote(a.text(0)), "shown by '" + t->name() + "'");
  }, "check not-shown \"text\"");

  // Works in two steps, finding the text and then asking whether it can be seen, so the failure
  // tells a missing text from a hidden one.
  t.AddCheck("visible", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    Text* text = r.FindShownText(a.text(0));
    if (!text) return ScriptCheckResult::Fail(ScriptText::Quote(a.text(0)) + " on screen", "no text showing it");
    if (r.IsVisible(text)) return ScriptCheckResult::Pass();
    Vector2 c = UiRect(text).center();
    return ScriptCheckResult::Fail(ScriptText::Quote(a.text(0)) + " on screen",
                                   "hidden (outside the screen or a mask) at @" + Point(c));
  }, "check visible \"text\"");

  // Passes both when no such text is found and when the one found is not visible, so a misspelt
  // text passes as well.
  t.AddCheck("not-visible", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    Text* text = r.FindShownText(a.text(0));
    if (!text || !r.IsVisible(text)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(ScriptText::Quote(a.text(0)) + " hidden or gone",
                                   "on screen at @" + Point(UiRect(text).center()));
  }, "check not-visible \"text\"");

  t.AddCheck("label", [](ScenarioRunner& r, const Args& a) {
    a.Expect(2, 2);
    const std::string& path = a.text(0);
    const std::string want = ScriptText::Quote(a.text(1)) + " on the world label at " + path;
    GameObject* go = r.FindObject(path, true);
    if (!go) return ScriptCheckResult::Fail(want, "no object at " + path);
    TextMesh* label = go->GetComponent<TextMesh>();
    if (!label) label = go->GetComponentInChildren<TextMesh>(true);
    if (!label) return ScriptCheckResult::Fail(want, "no world label at " + path);
    // With richText on, markup is stripped before comparing, so the script gives the plain words.
    // With it off, tags are ordinary characters and must be in the expected text.
    const std::string shown = label->richText ? TextLayout::StripMarkup(label->text) : label->text;
    // A hidden label is read by nobody, whatever it holds.
    if (!label->enabled() || !label->gameObject()->activeInHierarchy()) {
      return ScriptCheckResult::Fail(want, ScriptText::Quote(shown) + ", hidden");
    }
    if (shown == a.text(1)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, ScriptText::Quote(shown));
  }, "check label PATH \"expected\"");

  // A missing object counts as not active: "active PATH false" passes for a path that finds
  // nothing, while "true" fails and says there is no object.
  t.AddCheck("active", [](ScenarioRunner& r, const Args& a) {
    a.Expect(2, 2);
    bool wanted = a.Flag(1);
    GameObject* go = r.FindObject(a.text(0), true);
    bool active = go && go->activeInHierarchy();
    if (active == wanted) return ScriptCheckResult::Pass();
    std::string found = !go ? "no object at " + a.text(0) : (active ? "active" : "inactive");
    return ScriptCheckResult::Fail(a.text(0) + (wanted ? " active" : " inactive or missing"), found);
  }, "check active PATH true|false");

  t.AddCheck("drawn", [](ScenarioRunner& r, const Args& a) {
    a.Expect(2, 2);
    const bool wanted = a.Flag(1);
    GameObject* go = r.FindObject(a.text(0), true);
    const Image* image = go ? go->GetComponent<Image>() : nullptr;
    // A missing image fails even when the script expects "false", so a wrong path cannot pass as
    // "not drawn".
    if (!image) return ScriptCheckResult::Fail(a.text(0) + " an image", "no image at " + a.text(0));
    // The frame as it stands, walked into a painter that keeps where each picture went.
    PlacedPictures frame;
    SceneRenderer::Render(frame);
    const Rect at = image->drawRect();
    const Sprite* sprite = image->sprite.get();
    bool drawn = false;
    // Sprite and box must both match: several images may share one sprite, and different pictures
    // may share one box. An image with no sprite is matched by a plain filled box, which is
    // recorded with a null sprite.
    for (const PlacedPictures::Placed& p : frame.placed) {
      if (p.sprite == sprite && SameRect(p.rect, at)) drawn = true;
    }
    if (drawn == wanted) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(a.text(0) + (wanted ? " drawn" : " not drawn"), drawn ? "drawn" : "not drawn");
  }, "check drawn PATH true|false");

  t.AddCheck("apart", [](ScenarioRunner& r, const Args& a) {
    a.Expect(2, 2);
    const std::string want = a.text(0) + " and " + a.text(1) + " shown apart";
    GameObject* first = r.FindObject(a.text(0), true);
    GameObject* second = r.FindObject(a.text(1), true);
    // Both objects must exist and be active before anything is measured; a hidden one would have
    // no pieces and so would seem to be apart.
    for (const auto& [go, path] : {std::pair{first, a.text(0)}, std::pair{second, a.text(1)}}) {
      if (!go) return ScriptCheckResult::Fail(want, "no object at " + path);
      if (!go->activeInHierarchy()) return ScriptCheckResult::Fail(want, path + " not shown");
    }
    // Compares the pieces pair by pair and stops at the first overlap: 3 pieces against 4 take up
    // to 12 tests. If either side has no pieces there is no pair to test and the check passes.
    for (const Piece& p : DrawnPieces(first)) {
      for (const Piece& q : DrawnPieces(second)) {
        if (!p.rect.Overlaps(q.rect)) continue;
        return ScriptCheckResult::Fail(want, "'" + p.owner->name() + "' at @" + Point(p.rect.center()) + " overlaps '" + q.owner->name() +
                                                 "' at @" + Point(q.rect.center()));
      }
    }
    return ScriptCheckResult::Pass();
  }, "check apart PATH PATH");

  t.AddCheck("picture", [](ScenarioRunner& r, const Args& a) {
    a.Expect(2, 2);
    GameObject* go = r.FindObject(a.text(0), true);
    const Image* image = go ? go->GetComponent<Image>() : nullptr;
    if (!image) return ScriptCheckResult::Fail(a.text(0) + " an image", "no image at " + a.text(0));
    if (!go->activeInHierarchy()) return ScriptCheckResult::Fail(a.text(0) + " shown", "inactive");
    // A plain box (no sprite, or one with no drawn picture) is what this check is there to catch.
    const Sprite* sprite = image->sprite.get();
    // Tells three cases apart for the message: no sprite at all, a sprite with a picture, and a
    // sprite that has none.
    const std::string found = !sprite ? "a plain box" : (sprite->hasPicture() ? "the picture " + sprite->name : sprite->name + " with no picture");
    // Only the sprite's name is compared, not its atlas, so a sprite of the same name from another
    // atlas passes too.
    if (sprite && sprite->hasPicture() && sprite->name == a.text(1)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(a.text(0) + " on the picture " + a.text(1), found);
  }, "check picture PATH SPRITE");

  t.AddCheck("scene", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    std::string name = r.running() ? SceneManager::ActiveSceneName() : std::string("(the game is not running)");
    if (name == a.text(0)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail("scene " + a.text(0), name);
  }, "check scene NAME");

  // Asks the Log itself, whereas "no-log" goes through the lines the runner has gathered since the
  // launch.
  t.AddCheck("log", [](ScenarioRunner&, const Args& a) {
    a.Expect(1, 1);
    if (Log::Contains(a.text(0))) return ScriptCheckResult::Pass();
    auto recent = Log::Recent();
    std::string last = recent.empty() ? "an empty log" : "last line " + ScriptText::Quote(recent.back());
    return ScriptCheckResult::Fail("a log line holding " + ScriptText::Quote(a.text(0)), last);
  }, "check log \"fragment\"");

  t.AddCheck("no-log", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    // An empty fragment is found in any line, so the check would say nothing about the log; it is
    // refused as a script mistake.
    if (a.text(0).empty()) a.Fail("expected a fragment of a log line, found \"\"");
    const std::string want = "no log line since the launch holding " + ScriptText::Quote(a.text(0));
    for (const std::string& line : r.LogSinceLaunch()) {
      // Held lines are searched before the lost ones are counted, so a real match is reported with
      // its text.
      if (line.find(a.text(0)) != std::string::npos) return ScriptCheckResult::Fail(want, ScriptText::Quote(line));
    }
    // Lines the history dropped before the runner read them may have held it.
    if (r.LogLinesLost() > 0) {
      // With lines lost, absence cannot be shown, so the check fails even though no held line
      // matched.
      return ScriptCheckResult::Fail(want, std::to_string(r.LogLinesLost()) + " lines were lost before they were read");
    }
    return ScriptCheckResult::Pass();
  }, "check no-log \"fragment\"");

  t.AddCheck("clock", [](ScenarioRunner& r, const Args& a) {
    a.Expect(2, 2);
    // The word "before" is required so that the line reads as a sentence; no other comparison is
    // accepted.
    if (a.text(0) != "before") a.Fail("expected before TIME, found '" + a.text(0) + "'");
    ScriptClock::TimePoint limit;
    if (!ScriptClock::Parse(a.text(1), limit)) a.Fail("expected a time like 2026-12-27T09:00:00Z, found '" + a.text(1) + "'");
    const auto now = r.engine().clock().Utc();
    // The limit itself is too late: with a limit of 09:00:00Z, 08:59:59Z passes and 09:00:00Z
    // fails.
    if (now < limit) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail("the device clock before " + ScriptClock::Format(limit), ScriptClock::Format(now));
  }, "check clock before 2026-12-27T10:00:00Z");

  t.AddCheck("opened-url", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    r.engine();
    const auto& urls = Application::openedURLs();
    for (const auto& u : urls) {
      // One address holding the fragment is enough, wherever it stands in the list. An empty
      // fragment therefore passes as soon as one address has been opened.
      if (u.find(a.text(0)) != std::string::npos) return ScriptCheckResult::Pass();
    }
    return ScriptCheckResult::Fail("an opened address holding " + ScriptText::Quote(a.text(0)), ScriptText::JoinQuoted(urls, 8));
  }, "check opened-url \"fragment\"");
}

}  // namespace engine
