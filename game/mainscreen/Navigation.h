// Stand-in until the main screen is built; then rewritten: the navigation bar.
// Until then: the navigation bar's buttons, one per area, as far as the strip opens, locks and highlights
// them.
#pragma once
#include <map>

#include "engine/core/Component.h"
#include "game/hall/AreaManager.h"

namespace game {

class Navigation : public engine::Component {
 public:
  // Shows the area's button as open (true) or locked (false).
  void Active_Button(AreaManager::Area_Flag flag, bool open);
  // Highlights the area's button alone.
  void Change_ButtonState(AreaManager::Area_Flag flag);

  // Button state by area: true open, false locked.
  std::map<AreaManager::Area_Flag, bool> m_buttons;
  AreaManager::Area_Flag m_selected = AreaManager::Area_Flag::Title;
};

}  // namespace game
