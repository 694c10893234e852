// The options window's screen tree, built in code: the frame with its title and back button, the
// three tabbed pages, the mailbox and customer-service pages and the how-to view; also gives the main
// screen's option button its opener.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class UI_Main;
class UI_Option;

class UI_OptionLayout {
 public:
  // The window under the registry (hidden), bound to the main screen's option button.
  static UI_Option* Build(engine::GameObject* registry, UI_Main* main);
};

}  // namespace game
