// The transform of a widget: a rectangle placed by anchors and a pivot inside its parent's rectangle.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Component;
class ILayoutElement;

class RectTransform : public Transform {
 public:
  explicit RectTransform(GameObject* owner) : Transform(owner) { isRect_ = true; }
  ~RectTransform() override;
  // The transform as a rect, or none for a plain one.
  static RectTransform* Of(Transform* t) { return t && t->isRect() ? static_cast<RectTransform*>(t) : nullptr; }
  static const RectTransform* Of(const Transform* t) {
    return t && t->isRect() ? static_cast<const RectTransform*>(t) : nullptr;
  }

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vector2 v) { SetFrame(anchorMin_, v); }
  void setAnchorMax(Vector2 v) { SetFrame(anchorMax_, v); }
  void setAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Resized();
  }
  void setPivot(Vector2 v) { SetFrame(pivot_, v); }
  void setAnchoredPosition(Vector2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Changed();
  }
  void setSizeDelta(Vector2 v) { SetFrame(sizeDelta_, v); }
  // Sets the size along one axis (0 x, 1 y) whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Stretches to fill the parent with the given insets.
  void Stretch(float left = 0, float right = 0, float bottom = 0, float top = 0);

  // The rectangle in local space, relative to the pivot.
  Rect rect() const {
    if (stale_) Refresh();
    return rect_;
  }
  Vector2 size() const { Rect r = rect(); return {r.width, r.height}; }
  // Corners in world (canvas) space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const {
    if (stale_) Refresh();
    return corners_;
  }
  // The axis-aligned bounds of the world corners.
  Rect worldRect() const {
    if (stale_) Refresh();
    return worldRect_;
  }
  bool ContainsWorldPoint(Vector2 p) const;
  // A screen (canvas) point in this rectangle's local space, relative to its pivot.
  Vector2 ScreenToLocal(Vector2 screen) const;

  Vector3 localPosition() const override {
    if (stale_) Refresh();
    return localPos_;
  }
  void setLocalPosition(Vector3 p) override;
  void CopyLocalFrom(const Transform& other) override;

  // The layout's view of the object: its components that size or place rectangles, each with what it
  // is to the layout, recorded as they are added; and whether the layout reads this rectangle's sizes
  // (so a change of its texts or pictures asks for a layout).
  struct LayoutPart {
    Component* component;
    ILayoutElement* element;  // the component as a layout element, or none
    uint8_t role;             // LayoutRebuilder::Role bits
  };
  const std::vector<LayoutPart>& layoutParts() const { return layoutParts_; }

 protected:
  void Refresh() const override;
  Vector3 RefreshedLocalPosition() const override { return localPos_; }
  void TreeChanged() override;
  void ComponentAdded(Component* c) override;
  void ComponentLeaving(Component* c) override;
  void ComponentSwitched(Component* c) override;

 private:
  friend class LayoutRebuilder;
  template <class V>
  void SetFrame(V& field, V value) {
    if (value == field) return;
    field = value;
    Resized();
  }
  // The rectangle's frame changed: the kept values go and the layout hears of it.
  void Resized();
  const RectTransform* ParentRect() const {
    const Transform* p = parent();
    return p && p->isRect() ? static_cast<const RectTransform*>(p) : nullptr;
  }
  // The parent rectangle's size and its lower-left corner relative to the parent's pivot.
  void ParentFrame(Vector2& size, Vector2& origin) const;
  Vector2 AnchorReference() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Rect rect_{};
  mutable Vector3 localPos_{};
  mutable std::array<Vector3, 4> corners_{};
  mutable Rect worldRect_{};

  std::vector<LayoutPart> layoutParts_;
  // The layout's bookkeeping: a change waits in its queue; the sizes it read, and what they came from.
  bool layoutNoted_ = false;
  bool layoutQueued_ = false;
  bool layoutDone_ = false;
  int32_t watchSlot_ = -1;
  uint64_t measuredKey_ = 0;
};

}  // namespace engine
