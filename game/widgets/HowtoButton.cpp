#include "game/widgets/HowtoButton.h"

#include "game/widgets/CloseButton.h"

namespace game {

void HowtoButton::Restyle(engine::Button* button) {
  if (!button) return;
  // The disc carries its own mark, drawn the same in every language.
  CloseButton::Disc(button, "btn_howto");
}

}  // namespace game
