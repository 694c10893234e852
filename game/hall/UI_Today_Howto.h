// The how-to page of the today's-menu popup: a title and one text.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class UI_Today_Howto : public engine::Component {
 public:
  void OnEnable() override;

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_context;
};

}  // namespace game
