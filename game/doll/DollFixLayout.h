// Lays out the repair screen on its panel: title, the doll box with its add icon and picker, the
// wear bar, the thread-choice area with its two slots, the price, the repair, reset, making and close buttons.
#pragma once

namespace game {

class UI_DollFix;

class DollFixLayout {
 public:
  static void Build(UI_DollFix* screen);
};

}  // namespace game
