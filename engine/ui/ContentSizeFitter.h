// Sizes its own rectangle to the minimum or preferred size of its layout (say, a list's content).
#pragma once
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // The layout calls these on its way down the tree, before the groups on the same object.
  void SetLayoutHorizontal() { FitAlongAxis(0); }
  void SetLayoutVertical() { FitAlongAxis(1); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitAlongAxis(int axis);
};

}  // namespace engine
