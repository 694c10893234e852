// What core tells the tutorial: items gained, which some tutorials wait for (ghosts caught, the
// second hall bought), and touches, which put its swipe guide away.
#pragma once
#include <string>

#include "game/core/HookSlot.h"

namespace game {

class ITutorialProgress {
 public:
  virtual ~ITutorialProgress() = default;
  // count of the item named variableName were just added to the inventory.
  virtual void ItemGained(const std::string& variableName, int count) = 0;
  // A finger is on the screen.
  virtual void Touched() = 0;

  // The composition root registers the implementation at start; nullptr takes it back.
  static void Set(ITutorialProgress* impl) { HookSlot<ITutorialProgress>::Set(impl); }
  // The registered one, else a neutral one that counts nothing.
  static ITutorialProgress& Get();
};

}  // namespace game
