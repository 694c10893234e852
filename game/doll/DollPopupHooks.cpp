/*
 * Forwards both popup hooks unchanged to DollObject's static builders, so a popup can dress its
 * view through the IPopupDollView interface without naming DollObject.
 */
#include "game/doll/DollPopupHooks.h"

#include "game/doll/DollObject.h"

namespace game {

void DollPopupHooks::Set_Doll_withSpine(const SaveManager::SaveDollInfo& save, engine::GameObject* view) {
  DollObject::Set_Doll_withSpine(save, view);
}

void DollPopupHooks::Set_Doll_withSpine(const std::vector<std::string>& imageNames,
                                        const std::vector<std::string>& codes, engine::GameObject* view) {
  DollObject::Set_Doll_withSpine(imageNames, codes, view);
}

}  // namespace game
