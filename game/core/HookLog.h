// Logs, once per interface, that a lower folder asked a feature for something before the feature registered.
#pragma once

namespace game {

class HookLog {
 public:
  // The first call for a name logs a warning; later ones stay quiet, so a test that builds a lower
  // folder alone is not flooded.
  static void Missing(const char* interfaceName);
};

}  // namespace game
