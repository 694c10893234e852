/*
 * Builds closed outlines as points in counter-clockwise order, with more points for larger shapes
 * up to a limit, and turns single points about a pivot.
 */
#include "engine/render/Outlines.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

Vector2 Outlines::Rotate(Vector2 p, Vector2 pivot, float cosA, float sinA) {
  Vector2 d = p - pivot;
  return {pivot.x + d.x * cosA - d.y * sinA, pivot.y + d.x * sinA + d.y * cosA};
}

std::vector<Vector2> Outlines::RoundedBox(const Rect& r, float radius) {
  std::vector<Vector2> pts;
  // Capped at half the shorter side so the arcs cannot overlap: a 100 x 40 box with radius 30 uses
  // 20, giving 3 pieces a corner and 16 points.
  radius = std::min({radius, r.width * 0.5f, r.height * 0.5f});
  if (radius <= 0.5f) {
    pts = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    return pts;
  }
  // Corners and circles in as few pieces as still look round at the window's scale: every
  // triangle is work for a software GL on the main thread.
  int seg = std::clamp(static_cast<int>(radius / 6.0f), 3, 10);
  const Vector2 centres[4] = {{r.xMax() - radius, r.y + radius},
                              {r.xMax() - radius, r.yMax() - radius},
                              {r.x + radius, r.yMax() - radius},
                              {r.x + radius, r.y + radius}};
  const float starts[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};
  for (int c = 0; c < 4; ++c) {
    // Both ends of each arc are included; joining one arc's end to the next one's start makes the
    // straight sides.
    for (int k = 0; k <= seg; ++k) {
      float a = starts[c] + (0.5f * kPi) * static_cast<float>(k) / static_cast<float>(seg);
      pts.push_back({centres[c].x + std::cos(a) * radius, centres[c].y + std::sin(a) * radius});
    }
  }
  return pts;
}

std::vector<Vector2> Outlines::Ellipse(const Rect& r) {
  std::vector<Vector2> pts;
  float rx = r.width * 0.5f, ry = r.height * 0.5f;
  const float radius = std::max(rx, ry);
  // A radius of 100 gives 25 pieces, and one of 40 is raised from 10 to 12.
  int seg = radius <= 12.0f ? 8 : std::clamp(static_cast<int>(radius / 4.0f), 12, 96);
  Vector2 c = r.center();
  // Stops before seg, since that point would repeat the first.
  for (int k = 0; k < seg; ++k) {
    float a = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(seg);
    pts.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
  }
  return pts;
}

}  // namespace engine
