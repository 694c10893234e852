/*
 * Hands the scene name unchanged to the engine's scene loader.
 */
#include "game/core/SceneControler.h"

#include "engine/core/SceneManager.h"

namespace game {

void SceneControler::Change_Scene(const std::string& name) { engine::SceneManager::LoadScene(name); }

}  // namespace game
