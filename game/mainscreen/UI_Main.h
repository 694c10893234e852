// Stands in until the main screen subsystem is built: the screens of the main screen that block the
// quit popup while shown.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class UI_Main : public engine::Component {
 public:
  // The book, the adventure, yarn-bowl and option screens.
  engine::Ref<engine::GameObject> m_noteUI;
  engine::Ref<engine::GameObject> m_adventureUI;
  engine::Ref<engine::GameObject> m_yarnbowlUI;
  engine::Ref<engine::GameObject> m_optionUI;
  bool m_canOpenInterior = true;
};

}  // namespace game
