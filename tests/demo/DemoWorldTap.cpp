/*
 * Passes a completed tap on to the scene, doing nothing when there is none.
 */
#include "tests/demo/DemoWorldTap.h"

#include "tests/demo/DemoScene.h"

namespace demo {

void DemoWorldTap::OnMouseUpAsButton() {
  if (DemoScene* s = scene.get()) s->OnWorldTap();
}

}  // namespace demo
