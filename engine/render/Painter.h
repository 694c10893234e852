// The drawing surface every drawable paints on: screen points of the logical 1080 x 1920 screen,
// origin at the lower left, y up. The window and the headless screenshot both implement it.
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/NineSlice.h"
#include "engine/render/TextLayout.h"
#include "engine/resources/Sprite.h"

namespace engine {

// How a sprite is drawn beyond its rect, tint and rotation.
struct SpriteDrawOptions {
  // Mirror the picture in its own space, before the rotation, as a sprite renderer's flips do.
  bool flipX = false;
  bool flipY = false;
  // Off: a placeholder shows no label, where a widget's own text is the one to read.
  bool showLabel = true;
};

class Painter {
 public:
  virtual ~Painter() = default;
  virtual void FillRect(const Rect& r, const Color& c, float cornerRadius = 0.0f) = 0;
  virtual void StrokeRect(const Rect& r, const Color& c, float width = 2.0f) = 0;
  virtual void FillCircle(Vector2 center, float radius, const Color& c) = 0;
  // A sprite stretched over the rect, tinted; rotation in degrees about the rect's centre.
  // fill (0..1) cuts a filled or radial image.
  virtual void DrawSprite(const Sprite& s, const Rect& r, const Color& tint, float rotationDegrees = 0.0f,
                          const SpriteDrawOptions& options = {}) = 0;
  virtual void DrawRadial(const Sprite& s, const Rect& r, const Color& tint, float fill) = 0;
  // A laid-out text whose box has its lower left at origin, turned by rotationDegrees about the
  // screen point pivot.
  virtual void DrawText(const TextLayoutResult& text, Vector2 origin, const TextStyle& style, float alpha = 1.0f,
                        float rotationDegrees = 0.0f, Vector2 pivot = {}) = 0;
  // Clipping for masks; nested clips intersect.
  virtual void PushClip(const Rect& r) = 0;
  virtual void PopClip() = 0;

  // Fills the whole screen; clipping does not apply.
  virtual void Clear(const Color& c) { FillRect(Rect(0, 0, 1080, 1920), c); }
  // The uv part (0..1, origin lower left) of a sprite's picture over the rect, as raw images show a
  // part of a texture. The placeholder ignores uv.
  virtual void DrawSpriteRegion(const Sprite& s, const Rect& r, const Rect& uv, const Color& tint) {
    (void)uv;
    DrawSprite(s, r, tint);
  }
  // A sprite with nine-slice insets over the rect: corners kept (insetScale points a picture pixel),
  // edges and middle stretched.
  virtual void DrawSpriteSliced(const Sprite& s, const Rect& r, const Color& tint, float insetScale = 1.0f) {
    for (const NineSlice::Cell& c : NineSlice::Cut(r, s.size, s.border, insetScale)) DrawSpriteRegion(s, c.screen, c.uv, tint);
  }
};

}  // namespace engine
