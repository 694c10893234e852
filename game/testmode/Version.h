// A label that shows the installed application's version.
#pragma once
#include "engine/core/Component.h"

namespace game {

class Version : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
