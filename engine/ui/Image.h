// A sprite on a canvas, stretched, sliced or cut by a fill; a plain colour box without a sprite.
#pragma once
#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Cloneable<Image, Graphic> {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where a fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
  // 1 right, 2 top, 3 left.
  enum Origin { OriginLeft = 0, OriginRight = 1, OriginBottom = 0, OriginTop = 1 };

  SpritePtr sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1.0f;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Off: a placeholder picture shows no label, where a text beside it already names it.
  bool showLabel = true;

  // Sizes the rectangle to the sprite's native size.
  void SetNativeSize() override;
  // The rectangle the sprite is drawn in: the world rectangle, fitted to the sprite's aspect when
  // preserveAspect is on.
  Rect drawRect() const;

  void OnDraw(Painter& painter) override;

 private:
  // A placeholder's label is left off when an active Text child says what the widget is.
  bool HasActiveTextChild() const;
};

}  // namespace engine
