#include "game/story/CutSceneManager.h"

#include "engine/core/Log.h"

namespace game {

void CutSceneManager::Initiate_CutScene(const std::string& code) {
  m_played.push_back(code);
  engine::Log::Info("CutSceneManager: play " + code);
}

}  // namespace game
