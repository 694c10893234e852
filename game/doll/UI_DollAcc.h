// Stand-in until the doll workshop is built; then rewritten: the doll accessory screen.
// Until then: the doll accessory screen, which loads a saved doll.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Recorder.h"

namespace game {

class UI_DollAcc : public engine::Cloneable<UI_DollAcc> {
 public:
  // Loads the saved doll into the screen (recorded by its key); nothing when it is loaded already and
  // no refresh is asked.
  void Init_Doll(const std::string& key, bool refresh) {
    if (key == m_dollKey && !refresh) return;
    m_dollKey = key;
    engine::Recorder::Record("UI_DollAcc", "Init_Doll", key);
  }

  std::string m_dollKey;
};

}  // namespace game
