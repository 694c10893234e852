// Lays out the doll-making screen on its panel: title and top buttons, the preview, the main and part
// add buttons, the cotton need and make button, the thread panel with its six slots, and both pickers.
#pragma once

namespace game {

class UI_DollMake;

class DollMakeLayout {
 public:
  static constexpr const char* kRootName = "DollMakeLayout";
  static void Build(UI_DollMake* screen);
};

}  // namespace game
