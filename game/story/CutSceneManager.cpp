#include "game/story/CutSceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"

namespace game {

void CutSceneManager::Initiate_CutScene(const std::string& code) {
  engine::Recorder::Record("CutSceneManager", "Initiate_CutScene", code);
  engine::Log::Info("CutSceneManager: play " + code);
}

}  // namespace game
