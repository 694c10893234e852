// Stands in until the harvest garden subsystem is built: the harvest garden screen, an empty screen
// the registry finds by type.
#pragma once
#include "engine/core/Component.h"

namespace game {

class UI_Harvest : public engine::Component {};

}  // namespace game
