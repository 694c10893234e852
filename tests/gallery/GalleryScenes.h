// The gallery's scenes: the widget and popup test scenes and the demo, which the shipped game leaves out.
#pragma once

namespace engine {
class SceneManager;
}

namespace gallery {

// Registers "Demo", "WidgetTest1", "WidgetTest2" and "PopupTest2" beside whatever is registered already.
void RegisterGalleryScenes(engine::SceneManager& scenes);

}  // namespace gallery
