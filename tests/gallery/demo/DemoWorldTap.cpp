#include "tests/gallery/demo/DemoWorldTap.h"

#include "tests/gallery/demo/DemoScene.h"

namespace demo {

// Forwards the click, or drops it when the scene is gone.
void DemoWorldTap::OnMouseUpAsButton() {
  if (DemoScene* s = scene.get()) s->OnWorldTap();
}

}  // namespace demo
