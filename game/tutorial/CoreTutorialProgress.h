// The tutorial as core sees it: items gained count toward the tutorials' conditions, except while
// the hall is being decorated; a touch hides the open tutorial's swipe guide.
#pragma once
#include "game/core/ITutorialProgress.h"

namespace game {

class CoreTutorialProgress : public ITutorialProgress {
 public:
  void ItemGained(const std::string& variableName, int count) override;
  void Touched() override;
};

}  // namespace game
