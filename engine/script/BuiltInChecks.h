// The runner's own checks on what the game shows and did: texts, world labels, objects, the scene, the log
// and the addresses it opened.
#pragma once

namespace engine {

class ScriptCommandTable;

class BuiltInChecks {
 public:
  // Adds text, shown, not-shown, visible, not-visible, label, active, scene, log, no-log and opened-url;
  // each also works in "wait until".
  static void Register(ScriptCommandTable& table);
};

}  // namespace engine
