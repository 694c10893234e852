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

  // The text code of the button's caption.
  static const char* CaptionCode(Mode mode);

  // Finds the board of the button's parent again each time the button is shown, and labels the button
  // in the player's current language.
  void OnEnable() override;
  // Sets the caption under the button's "Label" child from its mode.
  void Refresh_Caption();
  // OPEN, CLOSE or FAST X2 for PLAY, STOP or FAST.
  void OnMouseDown() override;

  engine::Ref<SignBoard> m_signBoard;
  engine::Ref<engine::SpriteRenderer> m_sprite;
  Mode m_mode = Mode::PLAY;
};

}  // namespace game
