// The transform of a widget: a rectangle placed by anchors and a pivot inside its parent's rectangle.
#pragma once
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform : public Transform {
 public:
  explicit RectTransform(GameObject* owner) : Transform(owner) {}

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vector2 v) { anchorMin_ = v; }
  void setAnchorMax(Vector2 v) { anchorMax_ = v; }
  void setAnchors(Vector2 min, Vector2 max) { anchorMin_ = min; anchorMax_ = max; }
  void setPivot(Vector2 v) { pivot_ = v; }
  void setAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  void setSizeDelta(Vector2 v) { sizeDelta_ = v; }
  // Sets the size along one axis (0 x, 1 y) whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Stretches to fill the parent with the given insets.
  void Stretch(float left = 0, float right = 0, float bottom = 0, float top = 0);

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  Vector2 size() const { Rect r = rect(); return {r.width, r.height}; }
  // Corners in world (canvas) space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // The axis-aligned bounds of the world corners.
  Rect worldRect() const;
  bool ContainsWorldPoint(Vector2 p) const;
  // A screen (canvas) point in this rectangle's local space, relative to its pivot.
  Vector2 ScreenToLocal(Vector2 screen) const;

  Vector3 localPosition() const override;
  void setLocalPosition(Vector3 p) override;
  void CopyLocalFrom(const Transform& other) override;

 private:
  // The parent rectangle's size and its lower-left corner relative to the parent's pivot.
  void ParentFrame(Vector2& size, Vector2& origin) const;
  Vector2 AnchorReference() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
