// Stand-in until the doll workshop is built; then rewritten: the doll-making screen.
// Until then: its preview and button states are recorded, so the pickers that drive it can be checked.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/core/SaveManager.h"
#include "game/doll/UI_Doll_AddButton.h"

namespace game {

class UI_DollMake : public engine::Cloneable<UI_DollMake> {
 public:
  // Redraws the doll with that pattern on that part ("part spriteName"), as a preview.
  void Change_Doll_Preview(UI_Doll_AddButton::BODY_TYPE type, const std::string& spriteName);
  // Puts the add buttons into their choosing state.
  void Change_ButtonState_ChooseMode();
  // Opens the thread choice once all five patterns are chosen.
  void Check_ThreatOpen();
  // Redraws the doll from the current recipe, without a preview.
  void Reset();

  // The item code of the doll set the five parts make ("Doll_" and the species), or -1; the same
  // test the bill popup uses, until the workshop's own is built.
  static int JudgeSetDoll(const SaveManager::SaveDollInfo& doll);
};

}  // namespace game
