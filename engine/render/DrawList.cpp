/*
 * Records each painter call as a small struct of its arguments and plays them back later. The
 * drawing methods append to one vector and draw nothing themselves; Replay walks it from the front
 * and turns each record back into the matching call. Clips and clears sit in the same sequence as
 * the drawing, so they take effect at the same points as when recorded. Replaying leaves the
 * records in place, and they pile up until Reset.
 */
#include "engine/render/DrawList.h"

#include <variant>

namespace engine {

namespace {
struct FillRectCall { Rect r; Color c; float radius; };
struct StrokeRectCall { Rect r; Color c; float width; };
struct FillCircleCall { Vector2 centre; float radius; Color c; };
struct SpriteCall { Sprite s; Rect r; Color tint; float rotation; SpriteDrawOptions options; };
struct RadialCall { Sprite s; Rect r; Color tint; float fill; };
// Layout and style are held by value, because the references passed to DrawText may be gone by the
// time of the replay.
struct TextCall { TextLayoutResult text; Vector2 origin; TextStyle style; float alpha; float rotation; Vector2 pivot; };
struct PushClipCall { Rect r; };
// Carries no data; its place in the sequence is all that matters.
struct PopClipCall {};
struct ClearCall { Color c; };
struct RegionCall { Sprite s; Rect r; Rect uv; Color tint; };
}  // namespace

// Wraps the variant in a named struct so the header can declare it without knowing the record
// types. A new kind of call needs a record here and a branch in Replay.
struct DrawList::Call {
  std::variant<FillRectCall, StrokeRectCall, FillCircleCall, SpriteCall, RadialCall, TextCall, PushClipCall,
               PopClipCall, ClearCall, RegionCall>
      v;
};

// Constructor and destructor are defined here, where Call is complete; the vector needs the full
// type to destroy its elements.
DrawList::DrawList() = default;
DrawList::~DrawList() = default;

void DrawList::FillRect(const Rect& r, const Color& c, float cornerRadius) {
  calls_.push_back({FillRectCall{r, c, cornerRadius}});
}
void DrawList::StrokeRect(const Rect& r, const Color& c, float width) { calls_.push_back({StrokeRectCall{r, c, width}}); }
void DrawList::FillCircle(Vector2 center, float radius, const Color& c) {
  calls_.push_back({FillCircleCall{center, radius, c}});
}
void DrawList::DrawSprite(const Sprite& s, const Rect& r, const Color& tint, float rotationDegrees,
                          const SpriteDrawOptions& options) {
  calls_.push_back({SpriteCall{s, r, tint, rotationDegrees, options}});
}
void DrawList::DrawRadial(const Sprite& s, const Rect& r, const Color& tint, float fill) {
  calls_.push_back({RadialCall{s, r, tint, fill}});
}
void DrawList::DrawText(const TextLayoutResult& text, Vector2 origin, const TextStyle& style, float alpha,
                        float rotationDegrees, Vector2 pivot) {
  calls_.push_back({TextCall{text, origin, style, alpha, rotationDegrees, pivot}});
}
// Stored without checking that pushes and pops balance; a replay passes on whatever nesting was
// recorded.
void DrawList::PushClip(const Rect& r) { calls_.push_back({PushClipCall{r}}); }
void DrawList::PopClip() { calls_.push_back({PopClipCall{}}); }
void DrawList::Clear(const Color& c) { calls_.push_back({ClearCall{c}}); }
void DrawList::DrawSpriteRegion(const Sprite& s, const Rect& r, const Rect& uv, const Color& tint) {
  calls_.push_back({RegionCall{s, r, uv, tint}});
}

std::size_t DrawList::size() const { return calls_.size(); }
// Clearing a vector keeps its capacity, so a list refilled each frame can reuse the storage.
void DrawList::Reset() { calls_.clear(); }

// The target must not be this same list: its calls would append to the vector being walked and
// invalidate the loop.
void DrawList::Replay(Painter& p) const {
  for (const Call& call : calls_) {
    std::visit(
        [&p](const auto& k) {
          using K = std::decay_t<decltype(k)>;
          // The branch is picked at compile time for each record type, so each one names only
          // fields its record has. The final else takes what is left, which is RegionCall.
          if constexpr (std::is_same_v<K, FillRectCall>) p.FillRect(k.r, k.c, k.radius);
          else if constexpr (std::is_same_v<K, StrokeRectCall>) p.StrokeRect(k.r, k.c, k.width);
          else if constexpr (std::is_same_v<K, FillCircleCall>) p.FillCircle(k.centre, k.radius, k.c);
          else if constexpr (std::is_same_v<K, SpriteCall>) p.DrawSprite(k.s, k.r, k.tint, k.rotation, k.options);
          else if constexpr (std::is_same_v<K, RadialCall>) p.DrawRadial(k.s, k.r, k.tint, k.fill);
          else if constexpr (std::is_same_v<K, TextCall>) p.DrawText(k.text, k.origin, k.style, k.alpha, k.rotation, k.pivot);
          else if constexpr (std::is_same_v<K, PushClipCall>) p.PushClip(k.r);
          else if constexpr (std::is_same_v<K, PopClipCall>) p.PopClip();
          else if constexpr (std::is_same_v<K, ClearCall>) p.Clear(k.c);
          else p.DrawSpriteRegion(k.s, k.r, k.uv, k.tint);
        },
        call.v);
  }
}

}  // namespace engine
