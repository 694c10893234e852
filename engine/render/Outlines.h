// The outlines the painter fills (rounded boxes, ellipses), the turn of a point about a pivot,
// counter-clockwise in y-up points, and a polygon cut at a line.
#pragma once
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Outlines {
 public:
  static Vector2 Rotate(Vector2 p, Vector2 pivot, float cosA, float sinA);
  static std::vector<Vector2> RoundedBox(const Rect& r, float radius);
  static std::vector<Vector2> Ellipse(const Rect& r);
  // The part of a polygon (its points and their uvs) on one side of a limit of some measure of its
  // uvs (rows of a page, say): at or past it when past, else at or before it; cut edges get new points.
  template <class Measure>
  static void KeepSide(const std::vector<Vector2>& ps, const std::vector<Vector2>& us, Measure measure, float limit,
                       bool past, std::vector<Vector2>& po, std::vector<Vector2>& uo) {
    po.clear();
    uo.clear();
    for (size_t i = 0; i < ps.size(); ++i) {
      const size_t j = (i + 1) % ps.size();
      const float ri = measure(us[i]), rj = measure(us[j]);
      const bool in = past ? ri >= limit : ri <= limit;
      const bool inNext = past ? rj >= limit : rj <= limit;
      if (in) po.push_back(ps[i]), uo.push_back(us[i]);
      if (in != inNext) {
        const float t = (limit - ri) / (rj - ri);
        po.push_back(ps[i] + (ps[j] - ps[i]) * t);
        uo.push_back(us[i] + (us[j] - us[i]) * t);
      }
    }
  }
};

}  // namespace engine
