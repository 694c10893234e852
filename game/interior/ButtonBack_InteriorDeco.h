// The back key while decorating: it asks whether to stop (the store's cancel question), never leaving
// the edit mode by itself.
#pragma once
#include "engine/core/Component.h"

namespace game {

class ButtonBack_InteriorDeco : public engine::Cloneable<ButtonBack_InteriorDeco> {
 public:
  // On a release of the back key with no popup open (an open buy list takes the key itself).
  void Update() override;
};

}  // namespace game
