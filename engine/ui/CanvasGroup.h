// Fades, disables or lets the pointer through a whole widget subtree at once.
#pragma once
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  CanvasGroup() { ++s_alive; }
  CanvasGroup(const CanvasGroup& o) : Cloneable<CanvasGroup>(o), alpha(o.alpha), interactable(o.interactable),
      blocksRaycasts(o.blocksRaycasts), ignoreParentGroups(o.ignoreParentGroups) { ++s_alive; }
  CanvasGroup& operator=(const CanvasGroup&) = delete;
  ~CanvasGroup() override { --s_alive; }
  // Whether any group exists, so the walks up a widget's parents that look for groups can be left out
  // where there is none.
  static bool AnyAlive() { return s_alive > 0; }

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // On: groups above this one have no say over its subtree.
  bool ignoreParentGroups = false;

 private:
  static inline int s_alive = 0;
};

}  // namespace engine
