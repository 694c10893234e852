#include "game/doll/UI_DollMake.h"

#include "game/hall/Hall_BillPopupUI.h"

namespace game {

int UI_DollMake::JudgeSetDoll(const SaveManager::SaveDollInfo& doll) { return Hall_BillPopupUI::JudgeSetDoll(doll); }

}  // namespace game
