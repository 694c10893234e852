// Overrides the layout sizes of its object, or takes the object out of its parent's layout.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class LayoutElement : public Cloneable<LayoutElement>, public ILayoutElement {
 public:
  // The parent group skips this object and leaves it where it is.
  bool ignoreLayout() const { return ignoreLayout_; }
  void setIgnoreLayout(bool v) { ignoreLayout_ = v; }

  // -1 leaves the value unset, so other elements on the object decide it.
  float minWidth() const override { return minWidth_; }
  float preferredWidth() const override { return preferredWidth_; }
  float flexibleWidth() const override { return flexibleWidth_; }
  float minHeight() const override { return minHeight_; }
  float preferredHeight() const override { return preferredHeight_; }
  float flexibleHeight() const override { return flexibleHeight_; }
  int layoutPriority() const override { return layoutPriority_; }
  void setMinWidth(float v) { minWidth_ = v; }
  void setPreferredWidth(float v) { preferredWidth_ = v; }
  void setFlexibleWidth(float v) { flexibleWidth_ = v; }
  void setMinHeight(float v) { minHeight_ = v; }
  void setPreferredHeight(float v) { preferredHeight_ = v; }
  void setFlexibleHeight(float v) { flexibleHeight_ = v; }
  void setLayoutPriority(int v) { layoutPriority_ = v; }

 private:
  bool ignoreLayout_ = false;
  float minWidth_ = -1;
  float preferredWidth_ = -1;
  float flexibleWidth_ = -1;
  float minHeight_ = -1;
  float preferredHeight_ = -1;
  float flexibleHeight_ = -1;
  int layoutPriority_ = 1;
};

}  // namespace engine
