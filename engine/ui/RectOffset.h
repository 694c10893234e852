// Insets on the four sides of a rectangle, as layout groups pad their children.
#pragma once

namespace engine {

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  constexpr RectOffset() = default;
  constexpr RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
  constexpr bool operator==(const RectOffset&) const = default;

  constexpr int horizontal() const { return left + right; }
  constexpr int vertical() const { return top + bottom; }
};

}  // namespace engine
