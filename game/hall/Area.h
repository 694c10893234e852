// Stands in until the hall subsystem is built: the base of every area of the strip.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Area : public engine::Component {
 public:
  // True when the area's screen object is set and shown.
  virtual bool Is_EnableArea() const;

  // The area's screen object; may be empty.
  engine::Ref<engine::GameObject> m_area_UI;
};

}  // namespace game
