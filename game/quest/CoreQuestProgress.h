// The quests as core sees them: QuestManager's current and cleared quests.
#pragma once
#include "game/core/IQuestProgress.h"

namespace game {

class CoreQuestProgress : public IQuestProgress {
 public:
  bool Reached(const std::string& questCode) override;
};

}  // namespace game
