// Stands in until the kitchen subsystem is built: the kitchen screen, an empty screen the registry finds by type.
#pragma once
#include "engine/core/Component.h"

namespace game {

class UI_Kitchen : public engine::Component {};

}  // namespace game
