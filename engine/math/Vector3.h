// A 3D vector of single-precision floats; the world is drawn orthographically, z only orders and hits.
#pragma once
#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

// Arithmetic treats z like x and y, so depth takes part in sums, lengths and equality; go through
// xy() where only the position on the plane matters.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float px, float py, float pz = 0.0f) : x(px), y(py), z(pz) {}
  // Not explicit, so a Vector2 can be passed where a Vector3 is expected and lands at z 0. It also
  // lets a Vector2 stand to the right of + or -, where it leaves z as it was.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: mirrors the engine the game was written for

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vector3&) const = default;

  constexpr Vector2 xy() const { return {x, y}; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Includes the z gap: points 3 apart in x and 4 in z are 5 apart.
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  // z is blended along with x and y, and t may run outside 0 to 1 to extrapolate.
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
};

}  // namespace engine
