/*
 * Warns once per interface name, keeping the names already told in one set that a mutex guards for
 * callers on different threads.
 */
#include "game/core/HookLog.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/core/Log.h"

namespace game {

void HookLog::Missing(const char* interfaceName) {
  static std::mutex guard;
  static std::set<std::string> told;
  std::lock_guard lock(guard);
  if (!told.insert(interfaceName).second) return;
  engine::Log::Warning(std::string("HookLog: nothing implements ") + interfaceName + " yet; a neutral answer stands in");
}

}  // namespace game
