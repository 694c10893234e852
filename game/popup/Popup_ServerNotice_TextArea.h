// One notice in the server notice popup: its title and its text, shown as received.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class Popup_ServerNotice_TextArea : public engine::Component {
 public:
  engine::Ref<engine::Text> m_noticeTitleText;
  engine::Ref<engine::Text> m_contextText;
};

}  // namespace game
