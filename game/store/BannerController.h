// The banner cache: loads each banner object ("Banner/<code>") once, fills it from the banner tables
// and hands out shown copies; a code without a banner object is remembered as missing.
#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class BannerPrefab;

class BannerController : public engine::Component {
 public:
  static constexpr const char* kFolder = "Banner/";

  // A new, shown copy of the filled banner object of that code, without a parent; the caller places
  // it and destroys it. None when the resources have no such banner.
  engine::GameObject* Get_BannerPrefab(const std::string& bannerCode);
  // The banner object of that code built from the resources, or none.
  BannerPrefab* Get_BannerPrefab_fromResource(const std::string& bannerCode);
  // Puts the game's own banner objects among the resources.
  static void Register_Banners();

  std::map<std::string, engine::Ref<engine::GameObject>> m_bannerDict;
  std::map<std::string, bool> m_isBannerExits;
  // How often the resources were searched (each code once).
  int m_resourceLookups = 0;
};

}  // namespace game
