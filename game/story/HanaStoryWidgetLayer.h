// The layer Hana's story bubbles stand in: it keeps them out of sight while the hall's interior is being
// decorated, as the other widgets leave then, and brings them back when decorating ends.
#pragma once
#include "engine/core/Component.h"

namespace game {

class HanaStoryWidgetLayer : public engine::Component {
 public:
  void Update() override;

 private:
  bool m_hidden = false;
};

}  // namespace game
