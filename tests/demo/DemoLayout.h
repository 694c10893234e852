// Builds the demo scene's objects: camera, canvas with title, images, button, slider and list, and a
// world sprite. Registered as "Demo" so the executable has a scene before the game has its own.
#pragma once

namespace engine {
class SceneManager;
}

namespace demo {

void BuildDemoScene();
void RegisterDemoScene(engine::SceneManager& scenes);

}  // namespace demo
