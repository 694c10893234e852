/*
 * Turns item pictures into masks of coloured 32-pixel tiles and tests them against a grid of the
 * hall. BuildMask samples the picture and Measure finds the part that is coloured; Index,
 * SnapPosition and TileBox convert between world positions, tiles and the box an item covers.
 * Rebuild must run before Is_BottomTouch, which reads the cells it writes, while Is_Collision
 * compares only edges.
 */
#include "game/interior/InteriorGrid.h"

#include <cmath>

namespace game {

namespace {

bool Same(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

int InteriorGrid::TileCount(float pixels) {
  const int whole = static_cast<int>(pixels);
  // Rounds up to whole tiles, at least one: 64 pixels give 2, 65 give 3 and 0 gives 1.
  int count = whole % 32 == 0 ? static_cast<int>(pixels / 32.0f) : static_cast<int>(pixels / 32.0f) + 1;
  return count < 1 ? 1 : count;
}

InteriorGrid::State InteriorGrid::StateOf(engine::Color p) {
  // Blue is matched loosely: with red and green at zero, any blue and alpha above zero will do, so
  // a faint 0, 0, 0.5, 0.3 still counts. The other colours must match fully.
  if (Same(p, {0, 0, 1, 1}) || (p.r == 0.0f && p.g == 0.0f && p.b != 0.0f && p.a != 0.0f)) return BLUE;
  if (Same(p, {1, 0, 0, 1})) return RED;
  if (Same(p, {0, 1, 0, 1})) return GREEN;
  if (Same(p, {1, 0, 1, 1})) return MAGENTA;
  return Empty;
}

InteriorGrid::Mask InteriorGrid::BuildMask(int pixelWidth, int pixelHeight, const std::function<engine::Color(int, int)>& pixel) {
  Mask mask;
  mask.w = TileCount(static_cast<float>(pixelWidth));
  mask.h = TileCount(static_cast<float>(pixelHeight));
  mask.cells.assign(static_cast<size_t>(mask.w * mask.h), Empty);
  for (int x = 0; x < mask.w; ++x) {
    for (int y = 0; y < mask.h; ++y) {
      // Reads the middle pixel of each tile. A picture 65 wide has 3 columns and the last one asks
      // for x = 80, so the pixel function must accept positions past the edge.
      const State s = StateOf(pixel(x * 32 + 16, y * 32 + 16));
      if (s == GREEN) mask.green = true;
      // Cells are stored column by column: in a mask 3 high, tile 2, 1 is at 2 * 3 + 1 = 7.
      mask.cells[static_cast<size_t>(x * mask.h + y)] = s;
    }
  }
  Measure(mask);
  return mask;
}

InteriorGrid::Mask InteriorGrid::BlockedMask(float pixelWidth, float pixelHeight) {
  Mask mask;
  mask.w = TileCount(pixelWidth);
  mask.h = TileCount(pixelHeight);
  // All red means the mask has its full size for the edge tests but adds no blue surface in
  // Rebuild.
  mask.cells.assign(static_cast<size_t>(mask.w * mask.h), RED);
  Measure(mask);
  return mask;
}

void InteriorGrid::Measure(Mask& mask) {
  mask.startX = mask.startY = 0;
  // The ends are exclusive, and a mask without any colour keeps these full bounds.
  mask.endX = mask.w;
  mask.endY = mask.h;
  auto columnEmpty = [&](int x) {
    for (int y = 0; y < mask.h; ++y)
      if (mask.At(x, y) != Empty) return false;
    return true;
  };
  auto rowEmpty = [&](int y) {
    for (int x = 0; x < mask.w; ++x)
      if (mask.At(x, y) != Empty) return false;
    return true;
  };
  // The last all-empty column right of the first coloured one bounds the width; only when there is
  // none does the first all-empty row above the coloured rows bound the height.
  bool started = false;
  bool emptyColumnAfter = false;
  for (int x = 0; x < mask.w; ++x) {
    if (!started) {
      if (!columnEmpty(x)) {
        started = true;
        mask.startX = x;
      }
    } else if (columnEmpty(x)) {
      mask.endX = x;
      emptyColumnAfter = true;
    }
  }
  started = false;
  for (int y = 0; y < mask.h; ++y) {
    if (!started) {
      if (!rowEmpty(y)) {
        started = true;
        mask.startY = y;
      }
    } else if (rowEmpty(y)) {
      if (!emptyColumnAfter) mask.endY = y;
      break;
    }
  }
}

std::array<int, 2> InteriorGrid::Index(float x, float y, int w, int h) {
  float xr = x + kAdjustX;
  if (w % 2 == 0) xr += 0.001f;
  float yr = y + kAdjustY;
  // An odd-height position from SnapPosition lies right on a row border, so the small push up
  // keeps rounding from dropping it a row.
  yr += h % 2 == 1 ? 0.001f : -0.001f;
  // Truncated toward zero, as the game always has: just left of the origin is still column 0.
  return {static_cast<int>(xr / kTile), static_cast<int>(yr / kTile)};
}

std::array<float, 2> InteriorGrid::TilePosition(int column, int row) {
  return {0.24f + static_cast<float>(column) * kTile - kAdjustX, static_cast<float>(row) * kTile - kAdjustY};
}

std::array<float, 2> InteriorGrid::SnapPosition(int column, int row, int w, int h) {
  std::array<float, 2> at = TilePosition(column, row);
  // Even sizes have no middle tile, so the position moves 0.16 left or down.
  if (w % 2 == 0) at[0] -= 0.16f;
  if (h % 2 == 0) at[1] -= 0.16f;
  return at;
}

std::array<int, 2> InteriorGrid::TileBox(int column, int row, int w, int h) {
  // For column 5, widths 2 and 3 both start at column 4. For row 10, heights 2, 3, 4 and 5 start
  // at rows 10, 9, 9 and 8.
  const int left = column - w / 2;
  int bottom = row;
  if (h % 2 == 1) bottom = row - h / 2;
  else if (h >= 4) bottom = row + 1 - h / 2;
  return {left, bottom};
}

bool InteriorGrid::InSecondHall(int column, int w, int mode) {
  // Mode 1 wants the whole item in the second hall, so its left edge counts; otherwise one column
  // reaching past the border is enough.
  if (mode == 1) return column - w / 2 >= kSecondHallColumn;
  return column + w / 2 + (w % 2 == 1 ? 1 : 0) > kSecondHallColumn;
}

InteriorGrid::InteriorGrid(int columns) : m_columns(columns), m_cells(static_cast<size_t>(columns * kRows), Empty) {}

int InteriorGrid::Cell(int column, int row) const {
  // Outside the grid reads as Empty instead of failing.
  return Inside(column, row) ? m_cells[static_cast<size_t>(column * kRows + row)] : Empty;
}

void InteriorGrid::Rebuild(const std::vector<Placed>& items) {
  // Starts again from bare floor, blue below kBottomIndex. Items then add only blue cells, so
  // their order does not matter.
  for (int c = 0; c < m_columns; ++c)
    for (int r = 0; r < kRows; ++r) m_cells[static_cast<size_t>(c * kRows + r)] = r < kBottomIndex ? BLUE : Empty;
  for (const Placed& item : items) {
    if (!item.mask) continue;
    const Mask& m = *item.mask;
    const auto [left, bottom] = TileBox(item.column, item.row, m.w, m.h);
    for (int i = 0; i < m.w; ++i) {
      for (int j = 0; j < m.h; ++j) {
        // Cells that fall outside are skipped, never written.
        if (!Inside(left + i, bottom + j)) continue;
        if (m.At(i, j) == BLUE) m_cells[static_cast<size_t>((left + i) * kRows + bottom + j)] = BLUE;
      }
    }
  }
}

bool InteriorGrid::Is_Collision(const Placed& item, bool ceiling) const {
  if (!item.mask) return false;
  const Mask& m = *item.mask;
  const auto [left, bottom] = TileBox(item.column, item.row, m.w, m.h);
  // Empty mask columns may hang over the edge: with left at -1 and startX at 1, the coloured part
  // begins at column 0 and fits.
  if (!ceiling && left + m.startX < 0) return true;
  if (!ceiling && m.endY + item.row - m.h / 2 > kRows) return true;
  if (left + m.endX > m_columns) return true;
  if (!ceiling && bottom + m.startY < kBottomIndex) return true;
  return false;
}

bool InteriorGrid::Is_BottomTouch(const Placed& item) const {
  if (!item.mask) return false;
  const Mask& m = *item.mask;
  const auto [left, bottom] = TileBox(item.column, item.row, m.w, m.h);
  const int start = m.w >= 2 ? left : -1;
  for (int i = 0; i < m.w; ++i) {
    const int c = start + i;
    if (c < 0 || !Inside(c, bottom - 1)) return false;
    // Every tile directly below must be blue, floor or another item's surface; one gap means the
    // item is not standing.
    if (Cell(c, bottom - 1) != BLUE) return false;
  }
  return true;
}

// The minimum is in hundredths: 20 accepts a top up to 0.2 below kCeiling.
bool InteriorGrid::Is_CeilingTouch(float top, float minimum) { return top + minimum * 0.01f >= kCeiling; }

}  // namespace game
