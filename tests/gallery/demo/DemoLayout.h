// Builds the demo scene's objects: camera, canvas with title, images, button, slider and list, and a
// world sprite. Registered as "Demo" in the gallery: a neutral scene for scripts that need no game screen.
#pragma once

namespace engine {
class SceneManager;
}

namespace demo {

void BuildDemoScene();
void RegisterDemoScene(engine::SceneManager& scenes);

}  // namespace demo
