// teashop-gallery: the game with the widget and popup test scenes and the demo, for scripts and by hand.
#include "app/teashop/GameScenes.h"
#include "app/teashop/TeashopMain.h"
#include "engine/core/SceneManager.h"
#include "tests/gallery/GalleryScenes.h"

namespace {

void RegisterScenes(engine::SceneManager& scenes) {
  game::RegisterScenes(scenes);
  gallery::RegisterGalleryScenes(scenes);
}

}  // namespace

int main(int argc, char** argv) { return TeashopMain(argc, argv, RegisterScenes); }
