// What core asks of the quests: whether the player has reached a quest, which some how-to pages wait for.
#pragma once
#include <string>

#include "game/core/HookSlot.h"

namespace game {

class IQuestProgress {
 public:
  virtual ~IQuestProgress() = default;
  // Whether the quest is the current one or already cleared.
  virtual bool Reached(const std::string& questCode) = 0;

  // The composition root registers the implementation at start; nullptr takes it back.
  static void Set(IQuestProgress* impl) { HookSlot<IQuestProgress>::Set(impl); }
  // The registered one, else a neutral one that reached nothing.
  static IQuestProgress& Get();
};

}  // namespace game
