// Fades, disables or lets the pointer through a whole widget subtree at once.
#pragma once
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // On: groups above this one have no say over its subtree.
  bool ignoreParentGroups = false;
};

}  // namespace engine
