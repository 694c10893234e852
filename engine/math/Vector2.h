// A 2D vector of single-precision floats, as the game's positions and sizes use.
#pragma once
#include <cmath>

namespace engine {

// A plain value: the binary operators return new vectors, and only the compound ones and the
// writable index change this one.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float px, float py) : x(px), y(py) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor is not checked; under IEEE floats a zero gives infinities or NaN, not an error.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares exactly, so results reached by different roundings may differ.
  constexpr bool operator==(const Vector2&) const = default;
  // Axis 0 is x, 1 is y: lets layout and scrolling code serve both directions.
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  // Returns a reference, so v[1] = 5 sets y; every index but 0 lands on y.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when lengths are only compared; the other side must be squared too.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  // t is not clamped: from 2 to 10, 0.25 gives 4 and 1.5 gives 14, past b.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
};

}  // namespace engine
