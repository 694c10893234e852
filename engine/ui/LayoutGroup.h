// Base of the groups that place and size their children: padding, alignment, the children it lays out.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Gathers the children to lay out (active, not ignoring layout); subclasses add their sums.
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override {}
  // Places the children along one axis; the layout calls horizontal for the whole tree, then vertical.
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;

  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

  RectTransform* rectTransform() const;
  // What the group's settings are, as a number that changes when any of them does: the layout looks
  // at it each frame, so changing a setting lays the group out again.
  virtual uint64_t SettingsKey() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& o) : Component(o), ILayoutElement(o), padding(o.padding),
                                      childAlignment(o.childAlignment) {}

  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Where the children start along an axis when they need the given space (padding excluded).
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // 0, 0.5 or 1: how the alignment places the children along an axis (y counts down from the top).
  float GetAlignmentOnAxis(int axis) const;
  // Anchors the child to the parent's upper left, then sets its position (from the top left,
  // y down) and size along one axis.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor = 1.0f);
  // The same without touching its size.
  static void SetChildPositionAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor = 1.0f);

  std::vector<RectTransform*> rectChildren_;

 private:
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
