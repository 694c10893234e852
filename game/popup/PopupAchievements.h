// The game services' achievements screen: each family of achievements with how many of its members are
// unlocked, over the game until its close button is pressed.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class PopupAchievements : public engine::Component {
 public:
  struct Family {
    std::string textCode;  // its name among the output texts
    int unlocked = 0;
    int total = 0;
  };

  // Shows the screen on a canvas of its own (a screen already shown is replaced).
  static PopupAchievements* Open(const std::vector<Family>& families);
  void Close();
};

}  // namespace game
