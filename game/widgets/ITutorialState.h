// Whether a tutorial runs, for the widgets that hold back the way to the shop meanwhile.
#pragma once
#include <functional>

namespace game {

struct ITutorialState {
  std::function<bool()> running;

  // The composition root registers it at start.
  static void Set(ITutorialState state);
  // The registered answer; none registered answers false (and logs once).
  static bool Running();
};

}  // namespace game
