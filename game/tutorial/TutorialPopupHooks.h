// The tutorial's side of the popups' hooks: a showing tutorial goes on once the popups close.
#pragma once
#include "game/popup/IPopupTutorial.h"

namespace game {

class TutorialPopupHooks final : public IPopupTutorial {
 public:
  void PopupsClosed() override;
};

}  // namespace game
