// A frame-rate reading for development; it removes its object when it starts, so a normal game
// never shows it.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class Test_DisplayFPS : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  // The reading of a smoothed frame time: "{0:N1} FPS ({1:N1}ms)".
  static std::string Reading(float deltaTime);

  engine::Ref<engine::Text> m_tesxt;
  float deltaTime = 0.0f;
};

}  // namespace game
