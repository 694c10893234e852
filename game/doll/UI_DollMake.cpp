#include "game/doll/UI_DollMake.h"

#include "engine/core/Recorder.h"
#include "game/hall/Hall_BillPopupUI.h"

namespace game {

namespace {
void Note(std::string_view call, std::string_view detail = {}) { engine::Recorder::Record("UI_DollMake", call, detail); }
}  // namespace

void UI_DollMake::Change_Doll_Preview(UI_Doll_AddButton::BODY_TYPE type, const std::string& spriteName) {
  Note("Change_Doll_Preview", engine::Recorder::Join({std::to_string(static_cast<int>(type)), spriteName}));
}

void UI_DollMake::Change_ButtonState_ChooseMode() { Note("Change_ButtonState_ChooseMode"); }
void UI_DollMake::Check_ThreatOpen() { Note("Check_ThreatOpen"); }
void UI_DollMake::Reset() { Note("Reset"); }

int UI_DollMake::JudgeSetDoll(const SaveManager::SaveDollInfo& doll) { return Hall_BillPopupUI::JudgeSetDoll(doll); }

}  // namespace game
