#include "game/hall/UI_Hall.h"

#include "engine/core/Log.h"

namespace game {

void UI_Hall::Awake() { Initialize(); }

void UI_Hall::Initialize() {
  if (m_isInit) return;
  m_isInit = true;
  engine::Log::Info("UI_Hall: set up");
}

}  // namespace game
