// Put on a text: gives it the game's font (TextMatController) when its object starts, once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class TextMatConverter : public engine::Component {
 public:
  void Start() override;

  // A rich text of the screen.
  engine::Ref<engine::Text> m_text;
  // A rich text in the scene (on a world-space canvas).
  engine::Ref<engine::Text> m_textObj;
  // Done: later starts change nothing.
  bool m_isInit = false;
};

}  // namespace game
