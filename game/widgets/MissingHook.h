// Logs, once per hook, that a widget asked a feature for something no feature has registered yet.
#pragma once

namespace game {

class MissingHook {
 public:
  // The first call for a name logs a warning; later ones stay quiet, so a test that builds widgets
  // alone is not flooded.
  static void Tell(const char* hookName);
};

}  // namespace game
