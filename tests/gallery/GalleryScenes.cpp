#include "tests/gallery/GalleryScenes.h"

#include "engine/core/SceneManager.h"
#include "game/shell/WidgetHooks.h"
#include "game/shell/PopupHooks.h"
#include "tests/gallery/PopupTestScene2.h"
#include "tests/gallery/WidgetGallery2.h"
#include "tests/gallery/WidgetTestScene.h"
#include "tests/gallery/demo/DemoLayout.h"

namespace gallery {

void RegisterGalleryScenes(engine::SceneManager& scenes) {
  // The gallery's widget scenes are built without the "Main" scene, which would wire these.
  game::Wire_WidgetHooks();
  // The gallery's popups reach the features as the game's do.
  game::Wire_PopupHooks();
  demo::RegisterDemoScene(scenes);
  scenes.Register("WidgetTest2", game::WidgetGallery2::BuildScene);
  scenes.Register("WidgetTest1", game::BuildWidgetTestScene);
  scenes.Register("PopupTest2", game::PopupTestScene2::BuildScene);
}

}  // namespace gallery
