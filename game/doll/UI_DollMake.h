// Stands in until the doll workshop is built: the doll-making screen's preview and button states,
// recorded so the pickers that drive it can be checked.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/SaveManager.h"
#include "game/doll/UI_Doll_AddButton.h"

namespace game {

class UI_DollMake : public engine::Cloneable<UI_DollMake> {
 public:
  // Redraws the doll with that pattern on that part, as a preview.
  void Change_Doll_Preview(UI_Doll_AddButton::BODY_TYPE type, const std::string& spriteName) {
    m_previews.emplace_back(type, spriteName);
  }
  // Puts the add buttons into their choosing state.
  void Change_ButtonState_ChooseMode() { ++m_chooseModeCount; }
  // Opens the thread choice once all five patterns are chosen.
  void Check_ThreatOpen() { ++m_threatOpenCount; }
  // Redraws the doll from the current recipe, without a preview.
  void Reset() { ++m_resetCount; }

  // The item code of the doll set the five parts make ("Doll_" and the species), or -1; the same
  // test the bill popup uses, until the workshop's own is built.
  static int JudgeSetDoll(const SaveManager::SaveDollInfo& doll);

  std::vector<std::pair<UI_Doll_AddButton::BODY_TYPE, std::string>> m_previews;
  int m_chooseModeCount = 0;
  int m_threatOpenCount = 0;
  int m_resetCount = 0;
};

}  // namespace game
