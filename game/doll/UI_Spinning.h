// Stand-in until the spinning wheel is built; then rewritten: the spinning screen.
// Until then: the spinning screen, an empty screen the registry finds by type.
#pragma once
#include "engine/core/Component.h"

namespace game {

class UI_Spinning : public engine::Component {};

}  // namespace game
