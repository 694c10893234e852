// The executable's body: options, the window or headless host, the scenario runner; its scenes given.
#pragma once

namespace engine {
class SceneManager;
}

// Registers the scenes an executable offers on a fresh engine's scene manager.
using SceneRegistration = void (*)(engine::SceneManager& scenes);

// Parses the command line and runs the game in a window, headless for some frames, or a scenario
// script; every engine it makes gets its scenes from registerScenes. Returns the exit code.
int TeashopMain(int argc, char** argv, SceneRegistration registerScenes);
