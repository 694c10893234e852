// What the popups ask of the quests: whether a feature is open, which quest runs, and a quest's check.
#pragma once
#include <string>

#include "game/core/QuestOpen.h"

namespace game {

class IPopupQuest {
 public:
  virtual ~IPopupQuest() = default;
  // Whether the quests opened the feature yet; false while no quests are known.
  virtual bool CanUseHere(QuestOpen feature) const = 0;
  virtual bool IsCurrentQuest(const std::string& code) const = 0;
  // Lets the quest of the code see whether its goal is met now.
  virtual void Check_ClearQuest(const std::string& code) = 0;

  static void Set(IPopupQuest* hook);
  static IPopupQuest& Get();
};

}  // namespace game
