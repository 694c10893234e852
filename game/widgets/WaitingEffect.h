// A marker with a waiting flag that nothing reads yet.
#pragma once
#include "engine/core/Component.h"

namespace game {

class WaitingEffect : public engine::Cloneable<WaitingEffect> {
 public:
  void IS_WAIT(bool value) { m_isWaiting = value; }

  bool m_isWaiting = false;
};

}  // namespace game
