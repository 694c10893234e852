// The yarn bowl's how-to page: how filling and drawing work, and the pack that goes with the event.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class UI_Yarnbowl_Howto : public engine::Component {
 public:
  void Start() override;

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_info;
  engine::Ref<engine::Text> m_packName;
};

}  // namespace game
