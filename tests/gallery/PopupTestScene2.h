// A test scene of the getting, item, how-to, login, terms, ban, photo, top-up, rating, notice,
// typing and small popups: a strip of buttons at the top opens each over the dim blocker.
#pragma once

namespace game {

class PopupTestScene2 {
 public:
  // "PopupTest2": the managers the popups read, a canvas with the popup manager's object holding
  // every popup, and one button per popup plus "Close".
  static void BuildScene();
};

}  // namespace game
