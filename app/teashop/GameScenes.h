// What the game plugs into the executable: its scenes, and its own scenario commands and checks.
// The defaults in GameScenes.cpp add nothing; the game's own definitions replace them at link time.
#pragma once

namespace engine {
class SceneManager;
class ScenarioRunner;
}  // namespace engine

// Registers the game's scenes ("Splash" first once the game exists) on a fresh engine's scene manager.
void RegisterGameScenes(engine::SceneManager& scenes);
// Adds the game's commands and checks (save values, item counts, popups) to a scenario runner.
void RegisterGameScriptCommands(engine::ScenarioRunner& runner);
