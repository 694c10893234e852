// The hall's tile grid: tile maths between positions and cells, the surface cells rebuilt from the
// placed items' masks, the placement rules and which hall an item lies in. Pure data, no scene.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/math/Color.h"

namespace game {

class InteriorGrid {
 public:
  static constexpr float kTile = 0.32f;          // 32 pixels of artwork at 100 pixels a unit
  static constexpr float kAdjustX = 7.2f;        // column 0 starts this far left of the first hall's centre
  static constexpr float kAdjustY = 9.6f;        // row 0 starts at this depth below the centre
  static constexpr int kRows = 60;
  static constexpr int kBottomIndex = 19;        // first row above the floor band
  static constexpr int kColumnsOneHall = 39;
  static constexpr int kColumnsTwoHalls = 73;
  static constexpr int kSecondHallColumn = 39;
  static constexpr float kCeiling = 9.6f;

  // Cell values; the grid itself only ever holds Empty or BLUE.
  enum State { Empty = 0, RED = 1, GREEN = 2, BLUE = 4, MAGENTA = 8 };

  // An item's tile mask: w columns by h rows of State values, [column, row] with row 0 at the bottom,
  // and the extents of its coloured part as the placement rules read them.
  struct Mask {
    int w = 1;
    int h = 1;
    std::vector<int> cells = std::vector<int>(1, RED);
    int startX = 0;
    int startY = 0;
    int endX = 1;
    int endY = 1;
    bool green = false;
    int At(int column, int row) const { return cells[static_cast<size_t>(column * h + row)]; }
  };

  // Tiles for a picture side of that many pixels: a started tile counts; never below 1.
  static int TileCount(float pixels);
  // The mask of a picture read at the centre of each 32-pixel cell (pixel x, y from the bottom left).
  static Mask BuildMask(int pixelWidth, int pixelHeight, const std::function<engine::Color(int, int)>& pixel);
  // The all-RED mask of an item without a mask picture, sized from its main picture.
  static Mask BlockedMask(float pixelWidth, float pixelHeight);
  // The State of one mask pixel.
  static State StateOf(engine::Color pixel);
  // Sets the extents from the cells.
  static void Measure(Mask& mask);

  // {column, row} under a point: x measured from the first hall's centre, y in world height.
  static std::array<int, 2> Index(float x, float y, int w, int h);
  // The local position an item snaps to at that tile (the size's half-tile correction included).
  static std::array<float, 2> SnapPosition(int column, int row, int w, int h);
  // The position of a tile without size correction.
  static std::array<float, 2> TilePosition(int column, int row);
  // The left column and bottom row of an item's tile box whose centre tile is {column, row}.
  static std::array<int, 2> TileBox(int column, int row, int w, int h);
  // Mode 1: the second hall when the item lies wholly in it; other modes: when any part reaches it.
  static bool InSecondHall(int column, int w, int mode);

  // One placed item as the rebuild reads it.
  struct Placed {
    const Mask* mask = nullptr;
    int column = 0;
    int row = 0;
  };

  explicit InteriorGrid(int columns = kColumnsOneHall);
  int Columns() const { return m_columns; }
  // 0 outside the grid.
  int Cell(int column, int row) const;
  bool Inside(int column, int row) const { return column >= 0 && column < m_columns && row >= 0 && row < kRows; }
  // Floor band BLUE, the rest Empty, then every item's BLUE mask cells that fall inside.
  void Rebuild(const std::vector<Placed>& items);

  // The bounds and floor rule: true when the item breaks it (a ceiling item only the right edge).
  bool Is_Collision(const Placed& item, bool ceiling) const;
  // True when the whole row under the item's tile box is surface; an item one tile wide never rests.
  bool Is_BottomTouch(const Placed& item) const;
  // True when a picture whose top lies at that height, plus minimum hundredths, reaches the ceiling.
  static bool Is_CeilingTouch(float top, float minimum);

 private:
  int m_columns;
  std::vector<int> m_cells;  // [column * kRows + row]
};

}  // namespace game
