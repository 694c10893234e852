/*
 * Gives each sign button its caption and turns a press into a direct call for one board mode,
 * bypassing the board's own tap cycle.
 */
#include "game/doll/SignBoard_Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/TextMesh.h"
#include "game/doll/SignBoard.h"
#include "game/popup/PopupManager.h"

namespace game {

const char* SignBoard_Button::CaptionCode(Mode mode) {
  switch (mode) {
    case Mode::PLAY: return "signboard_button_open";
    case Mode::STOP: return "signboard_button_close";
    case Mode::FAST: return "signboard_button_fast";
  }
  // Reached only by a value outside the enum.
  return "signboard_button_open";
}

// Takes the board from the parent object; without a parent the earlier reference stays.
void SignBoard_Button::OnEnable() {
  engine::Transform* parent = transform()->parent();
  if (parent) m_signBoard = parent->gameObject()->GetComponent<SignBoard>();
  Refresh_Caption();
}

// Must run again whenever m_mode changes, as the caption doesn't follow by itself. Without a
// "Label" child it does nothing.
void SignBoard_Button::Refresh_Caption() {
  if (engine::Transform* label = transform()->Find("Label")) {
    if (auto* caption = label->gameObject()->GetComponent<engine::TextMesh>())
      caption->text = PopupManager::instance()->GetOutputContext(CaptionCode(m_mode));
  }
}

void SignBoard_Button::OnMouseDown() {
  SignBoard* board = m_signBoard.get();
  // A press on a popup over the board is the popup's alone.
  if (!board || engine::EventSystem::IsPointerOverGameObject()) return;
  switch (m_mode) {
    // Opening at normal pace is the board's Fast(); its Play() is the slow mode.
    case Mode::PLAY: board->Fast(); break;
    case Mode::STOP: board->Stop(); break;
    case Mode::FAST: board->FastX2(); break;
  }
}

}  // namespace game
