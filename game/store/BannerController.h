// Stand-in until the store's banners are built; then rewritten: the banner objects.
// Until then: the component the resource manager hands out as the banner controller. It has no banner objects
// yet, so every popup falls back to banner pictures.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class BannerController : public engine::Component {
 public:
  // A fresh, shown copy of the banner object of that code; none while no banner objects exist.
  engine::GameObject* Get_BannerPrefab(const std::string& bannerCode) { return (void)bannerCode, nullptr; }
};

}  // namespace game
