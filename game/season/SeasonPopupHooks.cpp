/*
 * Passes each season question or star grant from the popups to the SeasonPassManager singleton and
 * keeps no state of its own.
 */
#include "game/season/SeasonPopupHooks.h"

#include "game/season/SeasonPassManager.h"

namespace game {

std::string SeasonPopupHooks::CurrentSeasonCode() const { return SeasonPassManager::instance()->m_currentSeasonCode; }

std::string SeasonPopupHooks::Get_SeasonName() const { return SeasonPassManager::instance()->Get_SeasonName(); }

void SeasonPopupHooks::Get_Star_forPopup(int count) { SeasonPassManager::instance()->Get_Star_forPopup(count); }

}  // namespace game
