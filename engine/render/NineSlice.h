// Cuts a sliced sprite's rectangle into its nine cells: corners at the picture's own size, edges
// stretched one way, the middle both ways, each with the part of the picture it shows.
#pragma once
#include "engine/math/Rect.h"
#include "engine/resources/Sprite.h"

namespace engine {

class NineSlice {
 public:
  struct Cell {
    Rect screen;  // where it is drawn
    Rect uv;      // the part of the picture, 0..1 with origin lower left
  };
  struct Cells {
    Cell cell[9];
    int count = 0;
    const Cell* begin() const { return cell; }
    const Cell* end() const { return cell + count; }
  };
  // The cells with any area, lower row first. Insets are kept at insetScale points per picture pixel
  // (a world sprite's zoom); where two opposite ones do not fit the rectangle they shrink together,
  // so the corners meet and stay round.
  static Cells Cut(const Rect& r, Vector2 pictureSize, const Sprite::Border& border, float insetScale = 1.0f);
};

}  // namespace engine
