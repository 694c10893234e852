// How a closing screen gives the player the area strip back to swipe; the hall's strip decides.
#pragma once
#include <functional>

namespace game {

struct IAreaStrip {
  // Lets the player swipe between areas again, unless an area's screen that holds the strip is shown.
  std::function<void()> giveBack;

  // The composition root registers it at start.
  static void Set(IAreaStrip strip);
  // Calls the registered slot; none registered does nothing (and logs once).
  static void Give_Back();
};

}  // namespace game
