/*
 * Forwards each request straight to DollObject's static functions, so views dressed through this
 * interface share its one drawing path, and no state is kept here.
 */
#include "game/doll/DollLook.h"

#include "game/doll/DollObject.h"

namespace game {

void DollLook::Dress(const SaveDollInfo& doll, engine::GameObject* view) { DollObject::Set_Doll_withSpine(doll, view); }

void DollLook::Dress(const std::vector<std::string>& patterns, const std::vector<std::string>& colours,
                     engine::GameObject* view) {
  DollObject::Set_Doll_withSpine(patterns, colours, view);
}

void DollLook::Mark_Special(engine::GameObject* view, int hp) { DollObject::Set_Attachment_Spec(view, hp); }

}  // namespace game
