#include "game/widgets/MissingHook.h"

#include <set>
#include <string>

#include "engine/core/Log.h"

namespace game {

void MissingHook::Tell(const char* hookName) {
  // Widgets run on the main thread only, as every component does.
  static std::set<std::string> told;
  if (!told.insert(hookName).second) return;
  engine::Log::Warning(std::string("widgets: nothing registered ") + hookName + " yet; a neutral answer stands in");
}

}  // namespace game
