// Stand-in until the interior decoration is built; then rewritten: the picture of an interior item dragged
// from the shop towards the hall.
// Until then: the preview records the item it was made for.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Recorder.h"

namespace game {

class InteriorItemPreview : public engine::Cloneable<InteriorItemPreview> {
 public:
  // Shows the item's picture and follows the pointer over the hall; recorded by code until built.
  void Initialize(int itemCode) {
    engine::Recorder::Record("InteriorItemPreview", "Initialize", std::to_string(itemCode));
  }
};

}  // namespace game
