// Stand-in until the tutorials are built; then rewritten: the tutorial screen and its steps.
// Until then: the tutorial screen and its tutorial objects.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Recorder.h"

namespace game {

class Tutorial : public engine::Component {
 public:
  // The tutorial's hook after the popup manager closed its popups; recorded until the tutorial is built.
  void Replay_Game() { engine::Recorder::Record("Tutorial", "Replay_Game"); }
  // The current step of the tutorial screen.
  int m_currentTutoIndex = 0;
  // Element 0 is the object of the first tutorial.
  std::vector<engine::Ref<engine::GameObject>> m_tutoObjects;
  // The swipe guide; hidden once the player touches the screen.
  engine::Ref<engine::GameObject> m_guide_Slide;
};

}  // namespace game
