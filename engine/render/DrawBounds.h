// Where a draw call can put pixels, in logical screen points (origin lower left, y up), so a painter
// can skip a call that cannot reach the visible part of the screen. Every box is generous, never tight.
#pragma once
#include "engine/math/Rect.h"
#include "engine/render/TextLayout.h"

namespace engine {

class DrawBounds {
 public:
  // A rect as drawn: a negative size mirrors it in place, so the box is the same set of points.
  static Rect Normalized(const Rect& r);
  // A rect turned by degrees about its centre.
  static Rect Rotated(const Rect& r, float degrees);
  // A rect turned by degrees about a pivot.
  static Rect RotatedAbout(const Rect& r, float degrees, Vector2 pivot);
  // A laid-out text with its box's lower left at origin, with room for descenders, the outline and
  // the text's own pictures being a little larger than its runs; turned about pivot.
  static Rect Text(const TextLayoutResult& text, Vector2 origin, float outlineWidth, float degrees, Vector2 pivot);
  // Whether a box can show anything inside the visible area (touching edges do not count).
  static bool Reaches(const Rect& box, const Rect& visible);
};

}  // namespace engine
