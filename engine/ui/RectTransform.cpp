#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void RectTransform::ParentFrame(Vector2& size, Vector2& origin) const {
  const auto* p = dynamic_cast<const RectTransform*>(parent());
  if (!p) {
    size = {0, 0};
    origin = {0, 0};
    return;
  }
  Rect r = p->rect();
  size = {r.width, r.height};
  origin = {r.x, r.y};
}

Rect RectTransform::rect() const {
  Vector2 parentSize, origin;
  ParentFrame(parentSize, origin);
  float w = parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
  Vector2 parentSize, origin;
  ParentFrame(parentSize, origin);
  Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
            anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return origin + Vector2::Scale(parentSize, a);
}

Vector3 RectTransform::localPosition() const {
  Vector2 ref = AnchorReference();
  return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z};
}

void RectTransform::setLocalPosition(Vector3 p) {
  Vector2 ref = AnchorReference();
  anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
  localPosition_.z = p.z;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Vector2 parentSize, origin;
  ParentFrame(parentSize, origin);
  if (axis == 0) {
    sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  } else {
    sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  }
}

void RectTransform::Stretch(float left, float right, float bottom, float top) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  pivot_ = {0.5f, 0.5f};
  sizeDelta_ = {-(left + right), -(bottom + top)};
  anchoredPosition_ = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
          TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::worldRect() const {
  auto c = GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vector2 p) const { return worldRect().Contains(p); }

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
  Vector3 p = InverseTransformPoint({screen.x, screen.y, 0});
  return {p.x, p.y};
}

void RectTransform::CopyLocalFrom(const Transform& other) {
  Transform::CopyLocalFrom(other);
  if (const auto* r = dynamic_cast<const RectTransform*>(&other)) {
    anchorMin_ = r->anchorMin_;
    anchorMax_ = r->anchorMax_;
    pivot_ = r->pivot_;
    anchoredPosition_ = r->anchoredPosition_;
    sizeDelta_ = r->sizeDelta_;
  }
}

}  // namespace engine
