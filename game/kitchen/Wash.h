// The sink: lights its washing effect while a tray cup hovers over it and is where the tray throws
// cups away; the effect goes out one frame after the last request.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class Wash : public engine::Component {
 public:
  void Set_Wash(bool on);

  engine::Ref<engine::GameObject> WashEffect;
  bool m_isEffectOn = true;

 private:
  engine::Routine Check();
};

}  // namespace game
