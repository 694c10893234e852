#include "game/mainscreen/UI_Main.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void UI_Main::Set_StoryMode_UI(bool on) {
  Show(m_inventory, on);
  Show(m_btnSpecial, on);
  Show(m_btnNote, on);
}

void UI_Main::Set_InventoryActive(bool active) { Show(m_inventory, active); }

void UI_Main::TurnOff_Note() { Show(m_noteUI, false); }
void UI_Main::TurnOff_Option() { Show(m_optionUI, false); }
void UI_Main::TurnOff_Adventure() { Show(m_adventureUI, false); }

}  // namespace game
