// A manager with no behaviour of its own; it holds its place in the start order of "Main".
#pragma once
#include "game/core/Singleton.h"

namespace game {

class LogManager : public Singleton<LogManager> {
 public:
  static constexpr const char* kTypeName = "LogManager";
};

}  // namespace game
