// Scrolls a gauge bar's texture sideways in steps while the bar is shown.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class RawImage;
}

namespace game {

class GaugeBarTextureMove : public engine::Cloneable<GaugeBarTextureMove> {
 public:
  // Starts the loop again from 0 every time the object is enabled.
  void OnEnable() override;
  void RemapReferences(const engine::CloneMap& map) override;

  float m_amount = 0.1f;
  engine::Ref<engine::RawImage> m_image;
  bool m_haveLimit = false;
  float m_x = 0.0f;

 private:
  engine::Routine Loop();
};

}  // namespace game
