#include "game/doll/SignBoard_Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/doll/SignBoard.h"

namespace game {

void SignBoard_Button::OnEnable() {
  engine::Transform* parent = transform()->parent();
  if (parent) m_signBoard = parent->gameObject()->GetComponent<SignBoard>();
}

void SignBoard_Button::OnMouseDown() {
  SignBoard* board = m_signBoard.get();
  if (!board) return;
  switch (m_mode) {
    case Mode::PLAY: board->Fast(); break;
    case Mode::STOP: board->Stop(); break;
    case Mode::FAST: board->FastX2(); break;
  }
}

}  // namespace game
