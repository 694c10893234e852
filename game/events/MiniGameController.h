// Stand-in until the live events are built; then rewritten: the mini-game.
// Until then: the mini-game, as far as others ask whether its window is open.
#pragma once
#include "game/core/Singleton.h"

namespace game {

class MiniGameController : public Singleton<MiniGameController> {
 public:
  static constexpr const char* kTypeName = "MiniGameController";

  bool Is_UI_Open() const { return m_isUIOpen; }

  bool m_isUIOpen = false;
};

}  // namespace game
