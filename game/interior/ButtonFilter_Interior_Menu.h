// One season entry of the interior item list's filter: its season's name; a tap lists that season's
// items (every one for the current season, the owned ones for an earlier season).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

class ButtonFilter_Interior;

class ButtonFilter_Interior_Menu : public engine::Cloneable<ButtonFilter_Interior_Menu> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;
  void Start() override;
  // Keeps the code and shows the vote name of the title code.
  void Init_Menu(const std::string& code, const std::string& titleCode);
  void OnClick();
  // With the toggle on, the store's current list shows the season.
  void Toggle();
  const std::string& CODE() const { return m_code; }
  engine::Toggle* GetToggle() const { return m_toggle.get(); }

  std::string m_code;
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::Toggle> m_toggle;
  engine::Ref<ButtonFilter_Interior> m_filter;
};

}  // namespace game
