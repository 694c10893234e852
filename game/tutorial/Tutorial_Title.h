// The title card a tutorial opens with: its name over a dimmed screen; a tap on it hides it and runs the
// tutorial's start.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Tutorial_Title : public engine::Component {
 public:
  using Click_Func = std::function<void()>;

  // Shows the card with context and keeps func for the tap.
  void Set_Title(const std::string& context, Click_Func func);
  // The tap on the card: it hides, then the kept callback runs.
  void OnClick_RightBox();

  engine::Ref<engine::Text> m_text;
  Click_Func m_func;
};

}  // namespace game
