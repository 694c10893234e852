/*
 * Tests world outlines against points and against each other, and ties a collider's enabled time
 * to its place in Physics2D. Overlaps first rejects by bounding box, then picks the test by the
 * two kinds. The polygon tests look for a point of one shape inside the other before they compare
 * edges, so a shape wholly inside another still counts as overlapping.
 */
#include "engine/world/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/world/MouseEvents.h"
#include "engine/world/Physics2D.h"
#include "engine/world/Rigidbody2D.h"

namespace engine {

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

bool InPolygon(const std::vector<Vector2>& poly, Vector2 p) {
  // Even-odd rule, with the outline itself counted as inside.
  bool inside = false;
  size_t n = poly.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    Vector2 a = poly[j];
    Vector2 b = poly[i];
    Vector2 ab = b - a;
    // A cross product near zero puts p on the edge's line, and a dot product of at most zero puts
    // it between the ends. For the edge (0,0) to (4,0), p = (2,0) gives dot -4 and is on it; p =
    // (5,0) gives 5 and is not.
    if (std::fabs(Cross(ab, p - a)) <= 1e-6f * std::max(1.0f, ab.sqrMagnitude()) &&
        Dot(p - a, p - b) <= 0.0f)
      return true;
    // Comparing with > at both ends counts a corner shared by two edges once where the outline
    // passes through it, and rules out a level edge, so the division below is never by zero.
    if ((a.y > p.y) != (b.y > p.y)) {
      float x = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

float SegmentDistanceSqr(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float len = ab.sqrMagnitude();
  // The clamp keeps the nearest point between the ends; an edge of no length is measured as a
  // single point.
  float t = len > 0.0f ? std::clamp(Dot(p - a, ab) / len, 0.0f, 1.0f) : 0.0f;
  return (p - (a + ab * t)).sqrMagnitude();
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  float d1 = Cross(b - a, c - a);
  float d2 = Cross(b - a, d - a);
  float d3 = Cross(d - c, a - c);
  float d4 = Cross(d - c, b - c);
  // A true crossing has the ends of each segment strictly on opposite sides of the other. The zero
  // cases below catch ends that touch and segments on one line.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  auto onSegment = [](Vector2 p, Vector2 q, Vector2 r) {
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  return (d1 == 0 && onSegment(a, b, c)) || (d2 == 0 && onSegment(a, b, d)) || (d3 == 0 && onSegment(c, d, a)) ||
         (d4 == 0 && onSegment(c, d, b));
}

bool PolygonCircle(const Shape2D& poly, const Shape2D& circle) {
  if (poly.points.empty()) return false;
  if (InPolygon(poly.points, circle.center)) return true;
  float r2 = circle.radius * circle.radius;
  size_t n = poly.points.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    if (SegmentDistanceSqr(circle.center, poly.points[j], poly.points[i]) <= r2) return true;
  }
  return false;
}

bool PolygonPolygon(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
  if (a.empty() || b.empty()) return false;
  // One corner of each is enough: when no edges meet, an outline is either wholly inside the other
  // or wholly apart.
  if (InPolygon(b, a.front()) || InPolygon(a, b.front())) return true;
  for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++) {
    for (size_t k = 0, l = b.size() - 1; k < b.size(); l = k++) {
      if (SegmentsCross(a[j], a[i], b[l], b[k])) return true;
    }
  }
  return false;
}

}  // namespace

bool Shape2D::Contains(Vector2 p) const {
  if (kind == Kind::Circle) return (p - center).sqrMagnitude() <= radius * radius;
  return points.size() >= 3 && InPolygon(points, p);
}

bool Shape2D::Overlaps(const Shape2D& other) const {
  // Outlines that only touch still count as a contact.
  Rect a = bounds();
  Rect b = other.bounds();
  if (a.xMax() < b.x || b.xMax() < a.x || a.yMax() < b.y || b.yMax() < a.y) return false;
  if (kind == Kind::Circle && other.kind == Kind::Circle) {
    float r = radius + other.radius;
    return (center - other.center).sqrMagnitude() <= r * r;
  }
  if (kind == Kind::Circle) return PolygonCircle(other, *this);
  if (other.kind == Kind::Circle) return PolygonCircle(*this, other);
  return PolygonPolygon(points, other.points);
}

Rect Shape2D::bounds() const {
  if (kind == Kind::Circle) return {center.x - radius, center.y - radius, 2.0f * radius, 2.0f * radius};
  if (points.empty()) return {};
  Vector2 lo = points.front();
  Vector2 hi = points.front();
  for (Vector2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

void Collider2D::OnEnable() {
  Engine& engine = Engine::Get();
  engine.Service<Physics2D>().Register(this);
  // The result is not used; the request is there for the service itself, whose constructor hooks
  // pointer events into the input phase.
  engine.Service<MouseEvents>();
}

void Collider2D::OnDisable() {
  // The engine may already be gone at shutdown, and then there is no list to leave.
  if (Engine* engine = Engine::TryGet()) engine->Service<Physics2D>().Unregister(this);
}

}  // namespace engine
