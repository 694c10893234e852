/*
 * Measures and places a row or a column of children with the same arithmetic, told apart by the
 * axis (0 is x, 1 is y) and by isVertical. CalcAlongAxis folds the children's sizes into the
 * group's min, preferred and flexible totals; SetChildrenAlongAxis reads those totals back to
 * share out the real size, so an axis has to be calculated before it is placed. Both take child
 * sizes from GetChildSizes and apply the same scale and spacing, which keeps totals and placement
 * in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <bit>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float ScaleOn(const RectTransform* rect, int axis) {
  Vector3 s = rect->localScale();
  return axis == 0 ? s.x : s.y;
}
}  // namespace

// Each switch has its own bit, so no two combinations share a flags value, and spacing goes in by
// its bit pattern. A setting added to the class has to be mixed in here, or changing it will not
// lay the group out again.
uint64_t HorizontalOrVerticalLayoutGroup::SettingsKey() const {
  const uint64_t flags = uint64_t{childForceExpandWidth} | uint64_t{childForceExpandHeight} << 1 |
                         uint64_t{childControlWidth} << 2 | uint64_t{childControlHeight} << 3 |
                         uint64_t{childScaleWidth} << 4 | uint64_t{childScaleHeight} << 5 |
                         uint64_t{reverseArrangement} << 6;
  return ((LayoutGroup::SettingsKey() ^ std::bit_cast<uint32_t>(spacing)) * 0x100000001b3ull ^ flags) *
         0x100000001b3ull;
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  // An uncontrolled child counts with its current size as both min and preferred, so the lerp
  // between the two leaves it alone.
  if (!controlSize) {
    min = (child->sizeDelta())[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutRebuilder::GetMinSize(child, axis);
    preferred = LayoutRebuilder::GetPreferredSize(child, axis);
    flexible = LayoutRebuilder::GetFlexibleSize(child, axis);
  }
  // Forced expansion lifts a flexible of 0 to 1 but leaves 3 at 3. It applies to uncontrolled
  // children too: their cell grows, not they.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;

  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0;
  // True across the line of children: a row on y, or a column on x.
  bool alongOtherAxis = isVertical != (axis == 1);
  for (RectTransform* child : rectChildren_) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (useScale) {
      float s = ScaleOn(child, axis);
      min *= s;
      preferred *= s;
      flexible *= s;
    }
    if (alongOtherAxis) {
      // Across the line the children share the same room, so the largest one decides rather than
      // the sum.
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // The loop added a gap after each child, one too many: three children of 10 with spacing 2 give
  // 36, corrected to 34. Without children no gap was added.
  if (!alongOtherAxis && !rectChildren_.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = (rectTransform()->size())[axis];
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical != (axis == 1);
  int count = static_cast<int>(rectChildren_.size());

  auto forEachChild = [&](auto&& fn) {
    if (reverseArrangement) {
      for (int i = count - 1; i >= 0; --i) fn(rectChildren_[i]);
    } else {
      for (int i = 0; i < count; ++i) fn(rectChildren_[i]);
    }
  };

  if (alongOtherAxis) {
    float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    forEachChild([&](RectTransform* child) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      float scale = useScale ? ScaleOn(child, axis) : 1.0f;
      // With an inner size of 80 and a preferred of 50, a rigid child gets 50 and a flexible one
      // 80. A min of 90 wins over both and overflows.
      float upper = flexible > 0 ? size : preferred;
      float required = std::max(min, std::min(innerSize, upper));
      float start = GetStartOffset(axis, required * scale);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required, scale);
      } else {
        // The cell is placed first, then the child is aligned inside it by the part of the cell it
        // leaves free.
        float offsetInCell = (required - (child->sizeDelta())[axis]) * alignment;
        SetChildPositionAlongAxis(child, axis, start + offsetInCell, scale);
      }
    });
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexibleMultiplier = 0;
  float totalPreferred = GetTotalPreferredSize(axis);
  float totalMin = GetTotalMinSize(axis);
  float totalFlexible = GetTotalFlexibleSize(axis);
  float surplus = size - totalPreferred;
  if (surplus > 0) {
    if (totalFlexible == 0) {
      // Nobody takes the surplus, so the whole block is aligned. The total includes the padding,
      // which GetStartOffset adds again, so it comes off here.
      pos = GetStartOffset(axis, totalPreferred - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
    } else if (totalFlexible > 0) {
      // A size of 100 with a preferred total of 70 and a flexible total of 3 gives 10 per unit; a
      // child with flexible 2 grows by 20.
      flexibleMultiplier = surplus / totalFlexible;
    }
  }
  float minMaxLerp = 0;
  // Between totals of 40 and 80, a size of 60 gives 0.5, and a child with min 10 and preferred 30
  // gets 20. The test avoids a division by zero when the totals are equal.
  if (totalMin != totalPreferred) {
    minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
  }
  forEachChild([&](RectTransform* child) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float scale = useScale ? ScaleOn(child, axis) : 1.0f;
    float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize, scale);
    } else {
      float offsetInCell = (childSize - (child->sizeDelta())[axis]) * alignment;
      SetChildPositionAlongAxis(child, axis, pos + offsetInCell, scale);
    }
    // The step uses the scaled size, as the totals do; the size handed to the child is unscaled.
    pos += childSize * scale + spacing;
  });
}

}  // namespace engine
