/*
 * Turns anchors, pivot, offset and size delta into a local rectangle, a local position and world
 * corners, worked out when first read after a change. Setters store the frame and drop those kept
 * values; a later read calls Refresh, which settles the parent first. Changes of frame, tree or
 * layout components also go to LayoutRebuilder, while a pure move does not.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/ui/WidgetSwitches.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// The rebuilder keeps raw pointers to rects, so this one must leave its lists before it dies.
RectTransform::~RectTransform() { LayoutRebuilder::Forget(this); }

// With no parent rect the size is zero, so anchors add nothing and sizeDelta_ alone is the size.
void RectTransform::ParentFrame(Vector2& size, Vector2& origin) const {
  const RectTransform* p = ParentRect();
  if (!p) {
    size = {0, 0};
    origin = {0, 0};
    return;
  }
  Rect r = p->rect();
  size = {r.width, r.height};
  origin = {r.x, r.y};
}

// The pivot picks the point between the anchors: in a parent 200 wide with its origin at -100,
// anchors 0 to 0.5 and pivot 0.5 give -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference() const {
  Vector2 parentSize, origin;
  ParentFrame(parentSize, origin);
  Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
            anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return origin + Vector2::Scale(parentSize, a);
}

void RectTransform::Refresh() const {
  if (const RectTransform* p = ParentRect(); p && p->stale_) p->Refresh();
  Vector2 parentSize, origin;
  ParentFrame(parentSize, origin);
  const float w = parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float h = parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  rect_ = {-pivot_.x * w, -pivot_.y * h, w, h};
  const Vector2 ref = AnchorReference();
  // Set before Transform::Refresh, because RefreshedLocalPosition hands out localPos_ without
  // checking that it is fresh.
  localPos_ = {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z};
  Transform::Refresh();
  const World& m = world();
  const Rect& r = rect_;
  corners_ = {m.Apply({r.xMin(), r.yMin(), 0}), m.Apply({r.xMin(), r.yMax(), 0}), m.Apply({r.xMax(), r.yMax(), 0}),
              m.Apply({r.xMax(), r.yMin(), 0})};
  // Rotation or a negative scale can put any corner outermost, so all four are compared.
  float x0 = corners_[0].x, x1 = corners_[0].x, y0 = corners_[0].y, y1 = corners_[0].y;
  for (const auto& c : corners_) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  worldRect_ = {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::setLocalPosition(Vector3 p) {
  const Vector2 ref = AnchorReference();
  const Vector2 anchored{p.x - ref.x, p.y - ref.y};
  if (anchored == anchoredPosition_ && p.z == localPosition_.z) return;
  anchoredPosition_ = anchored;
  localPosition_.z = p.z;
  Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Vector2 parentSize, origin;
  ParentFrame(parentSize, origin);
  Vector2 delta = sizeDelta_;
  if (axis == 0) {
    // Solves the width sum in Refresh for the delta: 150 wide under a stretched parent of 200
    // stores -50. A later parent resize still changes the result.
    delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  } else {
    delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  }
  setSizeDelta(delta);
}

void RectTransform::Stretch(float left, float right, float bottom, float top) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  pivot_ = {0.5f, 0.5f};
  // Insets of 10 left and 30 right give a delta of -40 and an offset of -10; a parent spanning
  // -100 to 100 then holds -90 to 70.
  sizeDelta_ = {-(left + right), -(bottom + top)};
  anchoredPosition_ = {(left - right) * 0.5f, (bottom - top) * 0.5f};
  Resized();
}

bool RectTransform::ContainsWorldPoint(Vector2 p) const { return worldRect().Contains(p); }

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
  Vector3 p = InverseTransformPoint({screen.x, screen.y, 0});
  return {p.x, p.y};
}

void RectTransform::CopyLocalFrom(const Transform& other) {
  Transform::CopyLocalFrom(other);
  if (other.isRect()) {
    const auto& r = static_cast<const RectTransform&>(other);
    anchorMin_ = r.anchorMin_;
    anchorMax_ = r.anchorMax_;
    pivot_ = r.pivot_;
    anchoredPosition_ = r.anchoredPosition_;
    sizeDelta_ = r.sizeDelta_;
  }
  Resized();
}

void RectTransform::Resized() {
  Changed();
  LayoutRebuilder::NoteChanged(this);
}

void RectTransform::TreeChanged() { LayoutRebuilder::NoteChanged(this); }

void RectTransform::ComponentAdded(Component* c) {
  const uint8_t role = LayoutRebuilder::RoleOf(c);
  if (role == 0) return;
  layoutParts_.push_back({c, (role & LayoutRebuilder::kElement) ? ComponentType::Cast<ILayoutElement>(c) : nullptr, role});
  LayoutRebuilder::NoteChanged(this);
}

void RectTransform::ComponentLeaving(Component* c) {
  const size_t before = layoutParts_.size();
  // The entries are raw pointers, so a leaving component must be dropped here; one that had no
  // layout role changes nothing.
  std::erase_if(layoutParts_, [c](const LayoutPart& p) { return p.component == c; });
  if (layoutParts_.size() != before) LayoutRebuilder::NoteChanged(this);
}

void RectTransform::ComponentSwitched(Component* c) {
  // Noted for every component, whereas the layout hears only of those in layoutParts_.
  WidgetSwitches::Note();
  for (const LayoutPart& p : layoutParts_) {
    if (p.component == c) {
      LayoutRebuilder::NoteChanged(this);
      return;
    }
  }
}

}  // namespace engine
