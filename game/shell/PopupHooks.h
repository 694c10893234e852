// Registers the features' implementations of the hooks the shared popups call.
#pragma once

namespace game {

// Idempotent; call before the first popup opens.
void Wire_PopupHooks();

}  // namespace game
