// The cloud services manager of the splash: the game's current version from the back end's version
// table, through the platform's version service.
#pragma once
#include <functional>
#include <string>

#include "game/core/Singleton.h"

namespace game {

class AWSManager : public Singleton<AWSManager> {
 public:
  static constexpr const char* kTypeName = "AWSManager";

  // The platform text and the version text.
  using FuncVersionInit = std::function<void(const std::string& platform, const std::string& version)>;

  // Calls func once, later and on the main thread, with the version listed for the platform, or
  // with "999.999.999" when the lookup fails.
  void Get_Version(const std::string& platform, FuncVersionInit func);
  // Reads the platform's row of the global version table and answers through func; Get_Version starts it.
  void Get_Version_Global(const std::string& platform, FuncVersionInit func);
};

}  // namespace game
