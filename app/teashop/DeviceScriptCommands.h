// Scenario script checks on what the game asked of the audio and the device's notifications:
//   check played CLIP                      the clip was played (also in `wait until`)
//   check notification ID scheduled|none   a notification of that id (a number, or a type name
//                                          such as SPIN_END; ADVENTURE matches its channel) is
//                                          scheduled, or none is
#pragma once

namespace engine {
class ScenarioRunner;
}  // namespace engine

namespace game {

class DeviceScriptCommands {
 public:
  static void Register(engine::ScenarioRunner& runner);
};

}  // namespace game
