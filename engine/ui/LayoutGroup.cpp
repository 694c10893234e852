/*
 * Gives layout groups their list of children, their totals per axis and the conversion from a
 * top-left position to an anchored one. The horizontal calculation fills rectChildren_, which the
 * vertical calculation and both placements can then reuse, so it has to run first. Enabling and
 * disabling tell LayoutRebuilder, which drives these calls.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {


RectTransform* LayoutGroup::rectTransform() const {
  Transform* t = transform();
  return t && t->isRect() ? static_cast<RectTransform*>(t) : nullptr;
}

uint64_t LayoutGroup::SettingsKey() const {
  uint64_t key = static_cast<uint64_t>(static_cast<uint32_t>(padding.left)) * 0x9e3779b1u;
  for (int v : {padding.right, padding.top, padding.bottom, static_cast<int>(childAlignment)}) {
    key = (key ^ static_cast<uint32_t>(v)) * 0x100000001b3ull;
  }
  return key;
}

// Register lists a component once, so calling it from both Awake and OnEnable adds no second
// entry.
void LayoutGroup::Awake() { LayoutRebuilder::Register(this); }
void LayoutGroup::OnEnable() { LayoutRebuilder::Register(this); }
void LayoutGroup::OnDisable() { LayoutRebuilder::Unregister(this); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  for (Transform* t : transform()->children()) {
    if (!t->isRect() || !t->gameObject()->activeInHierarchy()) continue;
    auto* rect = static_cast<RectTransform*>(t);
    if (LayoutRebuilder::IgnoresLayout(rect)) continue;
    rectChildren_.push_back(rect);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  // The anchors are read as a grid of three columns: value 5 gives column 2, so 1 on x, and row 1,
  // so 0.5 on y.
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  float available = (rectTransform()->size())[axis];
  // With 100 available, padding of 10 on each side and 40 required, the surplus is 40 and centring
  // starts at 30. A negative surplus moves the start before the padding unless the alignment is 0.
  float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor) {
  // With both anchors on one point, sizeDelta is the size itself.
  child->setAnchors({0, 1}, {0, 1});
  Vector2 sizeDelta = child->sizeDelta();
  sizeDelta[axis] = size;
  child->setSizeDelta(sizeDelta);
  Vector2 anchored = child->anchoredPosition();
  float pivot = (child->pivot())[axis];
  // The anchored position is that of the pivot and y grows upward: pos 10, size 40 and pivot 0.5
  // give 30 on x and -30 on y.
  anchored[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
  child->setAnchoredPosition(anchored);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor) {
  child->setAnchors({0, 1}, {0, 1});
  float size = (child->sizeDelta())[axis];
  Vector2 anchored = child->anchoredPosition();
  float pivot = (child->pivot())[axis];
  anchored[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
  child->setAnchoredPosition(anchored);
}

}  // namespace engine
