// The runner's own commands: the device and its data, launching and quitting, time, input, waiting,
// the check dispatcher and output. The game adds its own beside them.
#pragma once

namespace engine {

class ScriptCommandTable;

class BuiltInCommands {
 public:
  static void Register(ScriptCommandTable& table);
};

}  // namespace engine
