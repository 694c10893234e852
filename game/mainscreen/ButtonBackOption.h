// The back button of the options window, and the back key while it shows: closes the mail's
// information popup when that is open, else the window.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class ButtonBackOption : public engine::Component {
 public:
  // The back key, once no popup is open.
  void Update() override;
  void OnClick();

  engine::Ref<engine::GameObject> m_mailInfoPopup;
  // Hidden together with the window.
  engine::Ref<engine::GameObject> m_optionUI;
};

}  // namespace game
