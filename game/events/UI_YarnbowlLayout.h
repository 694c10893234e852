// Builds the yarn bowl screen under the main screen's registry: the bowl with its swirls and
// sparkles, the gauge, the input and its fill button, the list of items to put in, the board of 17
// prizes and the how-to page.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class UI_Yarnbowl;

class UI_YarnbowlLayout {
 public:
  // The screen, hidden, as a layer of its own over the main screen.
  static UI_Yarnbowl* Build(engine::GameObject* parent);
};

}  // namespace game
