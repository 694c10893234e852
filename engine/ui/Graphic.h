// Base of every widget that draws on a canvas and can be hit by the pointer.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class Painter;
class RectTransform;

class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic& o) : Component(o), color(o.color), raycastTarget(o.raycastTarget) {}

  Color color = Color::white();
  // Off: the pointer passes through this graphic to what lies below.
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The nearest canvas up the parents.
  Canvas* canvas() const;

  // The tint the widget's own transitions put over color (a button's pressed shade, a toggle's
  // checkmark fading); white unless a selectable sets it.
  Color rendererColor() const { return rendererColor_; }
  void setRendererColor(Color c) { rendererColor_ = c; }
  // The product of the alphas of the canvas groups above, up to one that ignores its parents.
  float groupAlpha() const;
  // color times the renderer tint, with the groups' alpha.
  Color drawColor() const;

  // Draws at the rect transform's world rectangle (which carries the lossy scale).
  virtual void OnDraw(Painter& painter) = 0;
  // Whether a screen point hits this graphic: inside its rectangle, inside every mask above, and no
  // canvas group above blocks raycasts.
  virtual bool Raycast(Vector2 screenPoint) const;

  // The size that would show the content without stretching, where there is one.
  virtual void SetNativeSize() {}

 private:
  friend class Canvas;
  Color rendererColor_ = Color::white();
  // While the canvas draws this graphic: the groups' alpha its walk already worked out (< 0: none).
  float walkGroupAlpha_ = -1.0f;
};

}  // namespace engine
