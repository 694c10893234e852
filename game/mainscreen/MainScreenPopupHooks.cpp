/*
 * Passes each popup request on to the main screen that UIManager holds at that moment, and does
 * nothing when there is no such screen or, for the two show calls, when its widget is missing.
 */
#include "game/mainscreen/MainScreenPopupHooks.h"

#include "engine/core/GameObject.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"

namespace game {

namespace {

UI_Main* MainScreen() { return UIManager::instance()->UI_MAIN(); }

}  // namespace

void MainScreenPopupHooks::Set_MainUI(bool activeMoney, bool activeOther) {
  if (UI_Main* main = MainScreen()) main->Set_MainUI(activeMoney, activeOther);
}

void MainScreenPopupHooks::Show_NoteUI() {
  if (UI_Main* main = MainScreen(); main && main->m_noteUI) main->m_noteUI->SetActive(true);
}

void MainScreenPopupHooks::Show_AdventureUI() {
  if (UI_Main* main = MainScreen(); main && main->m_adventureUI) main->m_adventureUI->SetActive(true);
}

}  // namespace game
