// Stands in until the store's banners are built: the component the resource manager hands out as
// the banner controller.
#pragma once
#include "engine/core/Component.h"

namespace game {

class BannerController : public engine::Component {};

}  // namespace game
