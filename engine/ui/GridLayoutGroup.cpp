/*
 * Arranges children in equal cells by first reporting the space wanted on each axis, then sizing
 * and placing the children. The column and row counts come from the constraint, or from the
 * rectangle's own size when flexible. The vertical steps read the current width, so it must be
 * settled before they run. Placement counts the cells again from the final size rather than
 * reusing the reported counts.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds a division up, with a small allowance so that float error on an exact quotient adds no
// extra line: 6 over 3 gives 2, 7 over 3 gives 3.
int CeilDiv(int count, int per) { return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(per) - 0.001f)); }
}  // namespace

uint64_t GridLayoutGroup::SettingsKey() const {
  uint64_t key = LayoutGroup::SettingsKey();
  for (float f : {cellSize.x, cellSize.y, spacing.x, spacing.y}) key = (key ^ std::bit_cast<uint32_t>(f)) * 0x100000001b3ull;
  // Corner takes bits 0-1, axis bit 2, constraint bits 3-4 and the count the rest, so a new enum
  // value must still fit its bits. The cast through uint32_t keeps a negative count from spreading
  // ones over the upper bits.
  const uint64_t modes = static_cast<uint64_t>(startCorner) | static_cast<uint64_t>(startAxis) << 2 |
                         static_cast<uint64_t>(constraint) << 3 | static_cast<uint64_t>(static_cast<uint32_t>(constraintCount)) << 5;
  return (key ^ modes) * 0x100000001b3ull;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(rectChildren_.size());
  int minColumns = 1;
  int preferredColumns = 1;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount;
  } else if (constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, std::max(1, constraintCount));
  } else {
    // Flexible prefers a roughly square grid, so 10 children ask for 4 columns, while the minimum
    // stays at 1.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  float pad = static_cast<float>(padding.horizontal());
  // One spacing is taken off because n cells have n - 1 gaps: 3 cells of 100 with spacing 10 need
  // 320, plus padding.
  SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                        pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(rectChildren_.size());
  int minRows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, std::max(1, constraintCount));
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = constraintCount;
  } else {
    float width = rectTransform()->size().x;
    // Spacing is added to the width since the last cell needs no gap after it: 320 wide with cells
    // of 100 and spacing 10 gives 330 / 110, so 3 columns. The 0.001 keeps rounding from dropping
    // a column on such an exact fit.
    int cellCountX = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) +
                                                               spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
  }
  float space = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  for (RectTransform* rect : rectChildren_) {
    // Both anchors sit on one point, so the size delta is the child's whole size and does not
    // stretch with the parent.
    rect->setAnchors({0, 1}, {0, 1});
    rect->setSizeDelta(cellSize);
  }
}

void GridLayoutGroup::SetLayoutVertical() {
  int count = static_cast<int>(rectChildren_.size());
  // The clamps below use count as their upper bound and need it to be at least 1.
  if (count == 0) return;
  Vector2 size = rectTransform()->size();
  int cellCountX = 1;
  int cellCountY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = std::max(1, constraintCount);
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = std::max(1, constraintCount);
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    // A cell step of zero or less cannot divide the width, so the column count becomes unlimited
    // and is cut down to the children later.
    cellCountX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((size.x - static_cast<float>(padding.horizontal()) +
                                                                spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    cellCountY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((size.y - static_cast<float>(padding.vertical()) +
                                                                spacing.y + 0.001f) / (cellSize.y + spacing.y))));
  }

  // Relies on the order of Corner: odd values are the right side, and values from 2 up are the
  // lower side.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis = startAxis == Axis::Horizontal ? cellCountX : cellCountY;
  // Lines along the other axis the children fill.
  int lines = std::max(1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis))));
  int actualX, actualY;
  // The block covers the cells in use, not all that would fit: room for 3 by 5 with 7 children
  // filling rows gives 3 by 3. A fixed count across the fill direction is kept even if its last
  // lines stay empty: 6 children in 4 fixed rows fill 3 rows of 2, yet actualY is 4.
  if (startAxis == Axis::Horizontal) {
    actualX = std::clamp(cellCountX, 1, count);
    actualY = constraint == Constraint::FixedRowCount ? std::min(cellCountY, count) : std::clamp(cellCountY, 1, lines);
  } else {
    actualY = std::clamp(cellCountY, 1, count);
    actualX = constraint == Constraint::FixedColumnCount ? std::min(cellCountX, count) : std::clamp(cellCountX, 1, lines);
  }

  float requiredX = static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x;
  float requiredY = static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y;
  float startX = GetStartOffset(0, requiredX);
  float startY = GetStartOffset(1, requiredY);
  for (int i = 0; i < count; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    // Mirrors the index within the used block, so filling starts from the opposite side: with 3
    // columns, child 3 has px 0 and py 1, and a right corner turns px into 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(rectChildren_[i], 0, startX + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
    SetChildAlongAxis(rectChildren_[i], 1, startY + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
  }
}

}  // namespace engine
