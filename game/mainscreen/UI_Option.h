// Stand-in until the option screen is built; then rewritten: the option screen.
// Until then: the option screen as far as the back key looks.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class UI_Option : public engine::Component {
 public:
  // The how-to pages of the options.
  engine::Ref<engine::GameObject> m_HowTo;
  // Opens the mailbox; turns the options to the account page. Recorded until the options are
  // built. filled in by the options work
  void OnClick_Post();
  void OnClick_GoToAccountOption();
};

}  // namespace game
