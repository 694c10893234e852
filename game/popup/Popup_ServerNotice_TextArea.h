// One notice in the server notice popup: its title and its text, shown as received.
#pragma once
#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include "engine/ui/Text.h"

namespace engine {
class Text;
}

namespace game {

class Popup_ServerNotice_TextArea : public engine::Cloneable<Popup_ServerNotice_TextArea> {
 public:
  void RemapReferences(const engine::CloneMap& map) override {
    m_noticeTitleText = map.Map(m_noticeTitleText.get());
    m_contextText = map.Map(m_contextText.get());
  }

  engine::Ref<engine::Text> m_noticeTitleText;
  engine::Ref<engine::Text> m_contextText;
};

}  // namespace game
