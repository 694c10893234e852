/*
 * Registers with LayoutRebuilder while enabled and, when asked for an axis, sets the rectangle to
 * the size LayoutRebuilder measures for it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Awake() { LayoutRebuilder::Register(this); }
void ContentSizeFitter::OnEnable() { LayoutRebuilder::Register(this); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(this); }

void ContentSizeFitter::FitAlongAxis(int axis) {
  FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  auto* rect = RectTransform::Of(transform());
  // An unconstrained axis keeps the size it has, so one axis can be fitted and the other set by
  // hand.
  if (fit == FitMode::Unconstrained || !rect) return;
  float size = fit == FitMode::MinSize ? LayoutRebuilder::GetMinSize(rect, axis)
                                       : LayoutRebuilder::GetPreferredSize(rect, axis);
  rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
