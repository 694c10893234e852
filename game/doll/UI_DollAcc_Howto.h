// The accessory screen's how-to panel: its title, body and optional upper line, read from the text
// tables in the player's language when it starts.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class UI_DollAcc_Howto : public engine::Cloneable<UI_DollAcc_Howto> {
 public:
  UI_DollAcc_Howto() = default;
  UI_DollAcc_Howto(const UI_DollAcc_Howto& o);
  void RemapReferences(const engine::CloneMap& map) override;
  void Start() override;

  std::string m_titleCode;
  std::string m_contextCode;
  std::string m_upperCode;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_context;
  engine::Ref<engine::Text> m_upper;
};

}  // namespace game
