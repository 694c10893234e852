// Shared arithmetic of the row and column groups: spacing, size control, expansion and scale.
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  // The group sets its children's size from their layout sizes; off, it only positions them.
  bool childControlWidth = true;
  bool childControlHeight = true;
  // The children's local scale counts in the space they take.
  bool childScaleWidth = false;
  bool childScaleHeight = false;
  // Lays the children out from the last to the first.
  bool reverseArrangement = false;

  uint64_t SettingsKey() const override;

 protected:
  HorizontalOrVerticalLayoutGroup() = default;
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

  // Sums the children's sizes along an axis into the group's own layout sizes.
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;
};

}  // namespace engine
