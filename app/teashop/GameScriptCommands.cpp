// The game's scenario commands and checks, plugged into the executable's runner.
#include "app/teashop/GameScenes.h"
#include "game/core/GameScriptCommands.h"

void RegisterGameScriptCommands(engine::ScenarioRunner& runner) { game::GameScriptCommands::Register(runner); }
