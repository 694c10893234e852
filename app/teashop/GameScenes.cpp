#include "app/teashop/GameScenes.h"

// Weak, so a strong definition elsewhere in the executable wins without editing this file.
__attribute__((weak)) void RegisterGameScenes(engine::SceneManager& /*scenes*/) {}
__attribute__((weak)) void RegisterGameScriptCommands(engine::ScenarioRunner& /*runner*/) {}
