// The quests' side of the popups' hooks.
#pragma once
#include <string>

#include "game/popup/IPopupQuest.h"

namespace game {

class QuestPopupHooks final : public IPopupQuest {
 public:
  bool CanUseHere(QuestOpen feature) const override;
  bool IsCurrentQuest(const std::string& code) const override;
  void Check_ClearQuest(const std::string& code) override;
};

}  // namespace game
