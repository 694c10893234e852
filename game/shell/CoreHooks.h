// Registers every feature's implementation of the interfaces game/core and game/data own.
#pragma once

namespace game {

// Once at start, before any scene is built; calling it again changes nothing.
void Wire_CoreHooks();

}  // namespace game
