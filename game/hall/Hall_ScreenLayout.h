// Builds the hall screen's object tree: the chat layer, the two bill buttons over the seats, the
// fever gauge under the money display, the close switches beside the seats, the mail button, the
// fever effects and the bill popup, and wires them into the screen.
#pragma once

namespace game {

class UI_Hall;

class Hall_ScreenLayout {
 public:
  static constexpr const char* kRootName = "HallCanvas";
  static void Build(UI_Hall* screen);
};

}  // namespace game
