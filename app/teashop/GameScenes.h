// The game's scenes, each built in code by a layout function: "Splash", "Loading" and "Main".
#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The splash: the deep-link receiver, the logo and the (hidden) splash popup under a Splash.
void BuildSplashScene();
// The loader: a tea picture, a tip, the progress bar and its percentage under a LoadingManager.
void BuildLoadingScene();
// "Main": the managers in their start order and, for now, a title screen that reads "Main".
void BuildMainScene();

// Registers the three scenes by name.
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace game
