/*
 * Answers input's questions about the strip by passing them on to AreaManager and the first hall.
 * Halls travel as plain engine::Component pointers, so callers need not know Area_Hall, and each
 * use casts back.
 */
#include "game/hall/CoreAreaStrip.h"

#include "game/hall/AreaManager.h"
#include "game/hall/AreaStripRelease.h"
#include "game/hall/Area_Hall.h"
#include "game/quest/QuestManager.h"

namespace game {

engine::Component* CoreAreaStrip::FirstHall() {
  return dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
}

bool CoreAreaStrip::HallOpen(engine::Component* hall) {
  auto* first = dynamic_cast<Area_Hall*>(hall);
  // A null pointer or a component of another type fails the cast and counts as a closed hall;
  // SetHallOpen ignores such a component in the same way.
  return first && first->m_isHallOpen;
}

void CoreAreaStrip::SetHallOpen(engine::Component* hall, bool open) {
  if (auto* first = dynamic_cast<Area_Hall*>(hall)) first->m_isHallOpen = open;
}

bool CoreAreaStrip::Moveable() { return AreaManager::instance()->m_isMoveable; }

engine::Transform* CoreAreaStrip::Strip() { return AreaManager::instance()->transform(); }

void CoreAreaStrip::ShowAreaScreen(bool shown) { AreaManager::instance()->Active_Area_UI(shown); }

void CoreAreaStrip::Next() { AreaManager::instance()->ChangeNext(); }

void CoreAreaStrip::Previous() { AreaManager::instance()->ChangeBefore(); }

void CoreAreaStrip::SwipedUp() {
  // The quest is checked before the strip is told to move to the first hall.
  QuestManager::instance()->Check_ClearQuest("MQuest_0002");
  AreaManager::instance()->Change_Area(AreaManager::Area_Flag::Hall_First);
}

void CoreAreaStrip::GiveBack() { AreaStripRelease::Give_Back(); }

}  // namespace game
