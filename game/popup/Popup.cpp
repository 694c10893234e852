/*
 * Gives both button hooks empty bodies, so a popup overrides only what it needs.
 */
#include "game/popup/Popup.h"

namespace game {

void Popup::OnRight_Clicked() {}
void Popup::OnLeft_Clicked() {}

}  // namespace game
