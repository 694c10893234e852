// Base of the popups the manager shows one at a time (the toast, the item popup): two button hooks
// that do nothing unless a popup gives them a meaning.
#pragma once
#include "engine/core/Component.h"

namespace game {

class Popup : public engine::Component {
 public:
  virtual void OnRight_Clicked();
  virtual void OnLeft_Clicked();
};

}  // namespace game
