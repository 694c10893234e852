#include "app/teashop/GameScenes.h"

#include "game/core/GameScenes.h"

// The game's scenes; "Splash" registered makes it the first scene of the executable.
void RegisterGameScenes(engine::SceneManager& scenes) { game::RegisterScenes(scenes); }
