// Registers what the shared widgets ask of the features: the features' answers behind the widgets' own interfaces.
#pragma once

namespace game {

// Idempotent; call before the first widget that asks (the "Main" scene, the gallery, test fixtures).
void Wire_WidgetHooks();

}  // namespace game
