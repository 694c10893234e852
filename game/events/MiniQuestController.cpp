#include "game/events/MiniQuestController.h"

#include "engine/core/GameObject.h"

namespace game {

bool MiniQuestController::Enable_Popup() const { return m_popup && m_popup->activeSelf(); }

}  // namespace game
