#include "engine/world/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr int kCapSegments = 16;  // per half circle: close enough for taps and contacts
}

Shape2D CapsuleCollider2D::worldShape() const {
  const Transform* t = transform();
  const bool vertical = direction == CapsuleDirection2D::Vertical;
  // Work lying along the capsule's length as y, then turn it for a horizontal one.
  const float across = std::fabs(vertical ? size.x : size.y);
  const float along = std::fabs(vertical ? size.y : size.x);
  const float radius = across * 0.5f;
  const float straight = std::max(0.0f, along * 0.5f - radius);
  Shape2D s;
  auto add = [&](float ax, float ay) {
    const Vector2 local = vertical ? Vector2{ax, ay} : Vector2{ay, -ax};
    s.points.push_back(t->TransformPoint(Vector3(offset + local)).xy());
  };
  const float pi = std::numbers::pi_v<float>;
  for (int i = 0; i <= kCapSegments; ++i) {  // the upper cap, right to left
    const float a = pi * static_cast<float>(i) / kCapSegments;
    add(radius * std::cos(a), straight + radius * std::sin(a));
  }
  for (int i = 0; i <= kCapSegments; ++i) {  // the lower cap, left to right
    const float a = pi + pi * static_cast<float>(i) / kCapSegments;
    add(radius * std::cos(a), -straight + radius * std::sin(a));
  }
  return s;
}

}  // namespace engine
