#include "game/hall/UI_Title.h"

#include "engine/core/GameObject.h"

namespace game {

bool UI_Title::IsTurnOff_UI() const { return !m_todayMenuPopup || !m_todayMenuPopup->activeSelf(); }

}  // namespace game
