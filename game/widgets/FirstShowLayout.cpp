#include "game/widgets/FirstShowLayout.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace game {

void FirstShowLayout::Awake() {
  if (!layout) return;
  // Laid out with the screen hidden, then shown again: each part wakes only once all of them stand, and
  // after the screen's own components, as when the contents were laid out at start and first shown later.
  engine::GameObject* screen = gameObject();
  screen->SetActive(false);
  LayOut();
  screen->SetActive(true);
}

void FirstShowLayout::LayOut() {
  // Taken out first, so a layout that shows the screen finds nothing left to run.
  if (std::function<void()> run = std::exchange(layout, nullptr)) run();
}

}  // namespace game
