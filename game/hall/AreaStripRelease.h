// The area strip's answer when a closing screen gives it back: the roasting and spinning screens keep it still.
#pragma once

namespace game {

class AreaStripRelease {
 public:
  // Lets the player swipe between areas again unless the roasting or the spinning screen is shown.
  static void Give_Back();
};

}  // namespace game
