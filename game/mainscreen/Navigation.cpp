#include "game/mainscreen/Navigation.h"

namespace game {

void Navigation::Active_Button(AreaManager::Area_Flag flag, bool open) { m_buttons[flag] = open; }

void Navigation::Change_ButtonState(AreaManager::Area_Flag flag) { m_selected = flag; }

}  // namespace game
