// Passes clicks on a world object's collider to the demo scene.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace demo {

class DemoScene;

class DemoWorldTap : public engine::Component {
 public:
  engine::Ref<DemoScene> scene;
  void OnMouseUpAsButton() override;
};

}  // namespace demo
