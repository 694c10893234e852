// One of the three buttons on the sign board: a finger going down on it sets its mode directly,
// without the toasts of the tap cycle.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SignBoard;

class SignBoard_Button : public engine::Component {
 public:
  enum class Mode { PLAY = 0, STOP = 1, FAST = 2 };

  // Finds the board of the button's parent again each time the button is shown.
  void OnEnable() override;
  // OPEN, CLOSE or FAST X2 for PLAY, STOP or FAST.
  void OnMouseDown() override;

  engine::Ref<SignBoard> m_signBoard;
  engine::Ref<engine::SpriteRenderer> m_sprite;
  Mode m_mode = Mode::PLAY;
};

}  // namespace game
