// A label that shows the localised text of a fixed text code.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class Translate_Output : public engine::Cloneable<Translate_Output> {
 public:
  void Start() override { Refresh(); }
  void RemapReferences(const engine::CloneMap& map) override;
  // Writes the code's text again.
  void Refresh();

  engine::Ref<engine::Text> m_text;
  std::string m_code;
};

}  // namespace game
