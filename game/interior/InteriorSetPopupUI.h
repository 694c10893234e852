// Stand-in until the interior decoration is built; then rewritten: the popup of an interior package or a
// saved interior set, listing its items with what is free to place against what it needs.
// Until then: the popup records when it is asked to refresh.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Recorder.h"

namespace game {

class InteriorSetPopupUI : public engine::Cloneable<InteriorSetPopupUI> {
 public:
  // Re-binds the item slots and recomputes the prices and counts; recorded until the popup is built.
  void Refresh() { engine::Recorder::Record("InteriorSetPopupUI", "Refresh"); }
};

}  // namespace game
