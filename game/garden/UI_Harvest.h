// Stand-in until the harvest garden is built; then rewritten: the harvest garden screen.
// Until then: the harvest garden screen, an empty screen the registry finds by type.
#pragma once
#include "engine/core/Component.h"

namespace game {

class UI_Harvest : public engine::Component {};

}  // namespace game
