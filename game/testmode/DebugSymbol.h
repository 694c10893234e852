// A marker that development builds of the scene carry; it removes its object as soon as it starts.
#pragma once
#include "engine/core/Component.h"

namespace game {

class DebugSymbol : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
