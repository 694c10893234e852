// Lays out the spinning screen's panel and redraws its labels: the two material slots, the helper and
// buff dolls with their hit points, the time left and the count, the wheel, start, stop and collect.
#pragma once

namespace game {

class UI_Spinning;

class SpinningLayout {
 public:
  static void Build_Screen(UI_Spinning* screen);
  // The labels and buttons again from the screen's state; nothing before the panel is built.
  static void Refresh(UI_Spinning* screen);
};

}  // namespace game
